// The settings file: values of every kind survive a store and a read, files written by Qt's
// settings class (as earlier versions of the program kept them) read the same, and the lines
// of a file are read as that class reads them.
#include "platform/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace vantrel;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file() const { return dir.filePath(QStringLiteral("Vantrel.ini")); }
    void writeFile(const QByteArray& bytes) const {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    std::string readFile() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    QTemporaryDir dir;
};

// Texts that need quotes, escapes or more than one byte a character.
const QStringList kValues = {
    QStringLiteral("plain"),
    QString(),
    QStringLiteral("   "),
    QStringLiteral(" leading"),
    QStringLiteral("trailing "),
    QStringLiteral("12 Mill Road, Unit 4"),
    QStringLiteral("a;b"),
    QStringLiteral("x=1"),
    QStringLiteral("\"Back\" door"),
    QStringLiteral("C:\\Shop\\Saws\\"),
    QStringLiteral("two\nlines\r\nand\ta tab"),
    QStringLiteral("bell\a then 9 and \x01"
                   "9a"),
    QString(QChar(0)) + QStringLiteral("12"),
    QStringLiteral("@at"),
    QStringLiteral("@@twice"),
    QStringLiteral("Säge, 30° – ½ \u20ac \U0001F600"),
    QStringLiteral("#not a comment"),
    QStringLiteral("[not a section]"),
    QStringLiteral("/home/user/Documents/Vantrel/Saws/"),
    QStringLiteral("'single' \\n \\x41"),
};

// Each value written over an older one in the file reads back as written, on the store that
// wrote it as on a store made afresh.
TEST_F(SettingsStoreTest, EveryValueSurvivesAStoreAndARead) {
    EXPECT_FALSE(IniSettingsStore(file()).keyExists());
    const auto key = [](int i) { return QStringLiteral("Value%1").arg(i); };
    QByteArray older = "[Settings]\n";
    for (int i = 0; i < kValues.size(); ++i)
        older += key(i).toUtf8() + "=older\n";
    writeFile(older);
    IniSettingsStore store(file());
    for (int i = 0; i < kValues.size(); ++i)
        ASSERT_TRUE(store.write(key(i), kValues[i]));
    for (int i = 0; i < kValues.size(); ++i)
        EXPECT_EQ(store.read(key(i)), kValues[i]) << "the same store, " << i;
    IniSettingsStore again(file());
    EXPECT_TRUE(again.keyExists());
    for (int i = 0; i < kValues.size(); ++i)
        EXPECT_EQ(again.read(key(i)), kValues[i]) << "a new store, " << i;
    EXPECT_EQ(again.read(QStringLiteral("Missing")), std::nullopt);
}

// Earlier versions of the program kept their settings through Qt's settings class: its files
// read the same, and it reads what the store writes.
TEST_F(SettingsStoreTest, FilesOfQtsSettingsClassReadTheSameBothWays) {
    const auto key = [](int i) { return QStringLiteral("Settings/Value%1").arg(i); };
    {
        QSettings qt(file(), QSettings::IniFormat);
        for (int i = 0; i < kValues.size(); ++i)
            qt.setValue(key(i), kValues[i]);
        qt.setValue(QStringLiteral("Settings/InvManufacturer.Count"), QStringLiteral("2"));
        qt.setValue(QStringLiteral("Other/Value0"), QStringLiteral("another section"));
    }
    {
        IniSettingsStore store(file());
        for (int i = 0; i < kValues.size(); ++i)
            EXPECT_EQ(store.read(QStringLiteral("Value%1").arg(i)), kValues[i]) << i;
        EXPECT_EQ(store.read(QStringLiteral("InvManufacturer.Count")), QStringLiteral("2"));
        ASSERT_TRUE(store.write(QStringLiteral("Added"), QStringLiteral("a, b; c")));
    }
    QSettings qt(file(), QSettings::IniFormat);
    EXPECT_EQ(qt.status(), QSettings::NoError);
    for (int i = 0; i < kValues.size(); ++i)
        EXPECT_EQ(qt.value(key(i)).toString(), kValues[i]) << i;
    EXPECT_EQ(qt.value(QStringLiteral("Settings/Added")).toString(), QStringLiteral("a, b; c"));
    EXPECT_EQ(qt.value(QStringLiteral("Settings/InvManufacturer.Count")).toString(), QStringLiteral("2"));
}

// The lines of a file as Qt's settings class reads them, and what a store makes of them: the
// keys of the section in their order, a value written in the place of the one read, new keys
// after them, and nothing of other sections, comments or lines that hold no value; a line
// that is not plain text (here every line, ended by a carriage return and a line feed) is
// written in the store's own form.
TEST_F(SettingsStoreTest, LinesAreReadAsEarlierVersionsWroteThemAndKeptInTheirOrder) {
    writeFile("; a comment\r\n"
              "[General]\r\n"
              "Zebra=not ours\r\n"
              "[Settings]\r\n"
              "Zebra = 1 ; a comment after the value\r\n"
              "Apple=\"quoted; with a comment mark\"\r\n"
              "Long=first \\\r\n"
              "  second\r\n"
              "Twice=first\r\n"
              "no value here\r\n"
              "Twice=second\r\n"
              "Sp%61ced=escaped key\r\n"
              "Address=12 Mill Road, Unit 4\r\n"
              "Marked=@String(a text)\r\n"
              "[Elsewhere]\r\n"
              "Mango=not ours either\r\n");
    IniSettingsStore store(file());
    const struct {
        const char* key;
        std::optional<QString> value;
    } cases[] = {
        {"Zebra", QStringLiteral("1")},
        {"Apple", QStringLiteral("quoted; with a comment mark")},
        {"Long", QStringLiteral("first   second")},
        {"Address", QStringLiteral("12 Mill Road, Unit 4")}, // a comma lists nothing here
        {"Marked", QStringLiteral("a text")},
        {"Twice", QStringLiteral("second")},
        {"Spaced", QStringLiteral("escaped key")},
        {"Mango", std::nullopt},
        {"no value here", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store.read(QLatin1String(c.key)), c.value) << c.key;

    ASSERT_TRUE(store.write(QStringLiteral("Twice"), QStringLiteral("third")));
    ASSERT_TRUE(store.write(QStringLiteral("Banana"), QStringLiteral("new")));
    EXPECT_EQ(readFile(), std::string("[Settings]\n"
                                      "Zebra=1\n"
                                      "Apple=\"quoted; with a comment mark\"\n"
                                      "Long=first   second\n"
                                      "Twice=third\n"
                                      "Spaced=escaped key\n"
                                      "Address=\"12 Mill Road, Unit 4\"\n"
                                      "Marked=a text\n"
                                      "Banana=new\n"));
}

// Whatever the file holds, it is read without reading past its end, and what is read is
// written back in a form that reads the same.
TEST_F(SettingsStoreTest, AnyBytesAreReadWithinTheFile) {
    QList<QByteArray> files = {
        "[Settings]\nA=\"unterminated",
        "[Settings]\nA=x\\",
        "[Settings]\nA=\\x",
        "[Settings]\nA=\\0",
        "[Settings]\nA=\\x12345678",
        "[Settings]\n%=%U1\n%U12=1\n%4=2\nA=\"",
        "[Settings",
        "[]",
        "[Settings]\n=\n ; \n\\",
        "[Settings]\r\rA=1\r",
    };
    std::mt19937 random(46);
    const char alphabet[] = "[]=\";\\\r\n aAx0%@,Settings";
    for (int f = 0; f < 300; ++f) {
        QByteArray bytes = "[Settings]\n";
        for (int i = 0; i < 40; ++i)
            bytes += alphabet[random() % (sizeof alphabet - 1)];
        files << bytes;
    }
    for (const QByteArray& bytes : files) {
        writeFile(bytes);
        std::optional<QString> before;
        {
            IniSettingsStore store(file());
            before = store.read(QStringLiteral("A"));
            store.write(QStringLiteral("B"), QStringLiteral("b"));
        }
        IniSettingsStore again(file());
        EXPECT_EQ(again.read(QStringLiteral("A")), before) << bytes.toStdString();
        EXPECT_EQ(again.read(QStringLiteral("B")), QStringLiteral("b")) << bytes.toStdString();
    }
}

TEST_F(SettingsStoreTest, WritesInABatchAreStoredTogetherAtItsEnd) {
    IniSettingsStore store(file());
    store.beginBatch();
    ASSERT_TRUE(store.createKey());
    ASSERT_TRUE(store.write(QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_EQ(store.read(QStringLiteral("A")), QStringLiteral("1"));
    ASSERT_TRUE(store.endBatch());
    EXPECT_EQ(readFile(), "[Settings]\n.created=true\nA=1\n");
}

} // namespace
