// The settings file: values of every kind survive a store and a read, files written by Qt's
// settings class (as earlier versions of the program kept them) read the same, and the lines
// of a file are read as that class reads them.
#include "platform/SettingsStore.h"

#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <sys/file.h>
#include <unistd.h>

using namespace vantrel;
using vantrel::testing::KillChild;
using vantrel::testing::StartChild;

// Texts in failures as text, not as lists of characters.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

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

// A list of numbered values read or written at once is what reading or writing them one by one
// gives: over a file with entries missing, out of order, with a leading zero, under names in
// another form and with values of every kind, and over values written since the last store. The
// file a list written at once leaves is the one its values written one by one leave.
TEST_F(SettingsStoreTest, NumberedValuesAtOnceAreTheValuesOneByOne) {
    const QByteArray lines = "[Settings]\n"
                             "Name3=three\nName1=one\nName01=a leading zero\nName=no number\n"
                             "Name2x=no number either\nName10=ten\nName%20x=a name in another form\n"
                             "Named1=another list\nName5=\"quoted, with a comma\"\nname4=another case\n"
                             "Nam=before\nName6=S\\xe4ge\nName0=none\nName4294967297=far\n";
    writeFile(lines);
    const auto oneByOne = [](const IniSettingsStore& store, int count) {
        std::vector<std::optional<QString>> values;
        for (int n = 1; n <= count; ++n)
            values.push_back(store.read(QStringLiteral("Name%1").arg(n)));
        return values;
    };
    for (const int count : {0, 1, 3, 6, 12}) {
        IniSettingsStore store(file());
        EXPECT_EQ(store.readNumbered(QStringLiteral("Name"), count), oneByOne(store, count)) << count;
    }
    {
        // Values written and not yet stored: one changed, one new, one new far past the others.
        IniSettingsStore store(file());
        store.beginBatch();
        ASSERT_TRUE(store.write(QStringLiteral("Name1"), QStringLiteral("uno")));
        ASSERT_TRUE(store.write(QStringLiteral("Name7"), QStringLiteral("seven")));
        ASSERT_TRUE(store.write(QStringLiteral("Name11"), kValues[5]));
        const auto values = store.readNumbered(QStringLiteral("Name"), 12);
        EXPECT_EQ(values, oneByOne(store, 12));
        EXPECT_EQ(values[0], QStringLiteral("uno"));
        EXPECT_EQ(values[6], QStringLiteral("seven"));
    }

    // Texts the lines hold already, texts that change them, and new ones of every kind.
    QStringList texts{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    texts << QStringLiteral("four") << QStringLiteral("quoted, with a comma") << QStringLiteral("S\u00e4ge");
    texts << kValues;
    QByteArray atOnce;
    QByteArray each;
    for (QByteArray* result : {&atOnce, &each}) {
        writeFile(lines);
        IniSettingsStore store(file());
        store.beginBatch();
        if (result == &atOnce) {
            ASSERT_TRUE(store.writeNumbered(QStringLiteral("Name"), texts));
        } else {
            for (int n = 1; n <= texts.size(); ++n)
                ASSERT_TRUE(store.write(QStringLiteral("Name%1").arg(n), texts.at(n - 1)));
        }
        ASSERT_TRUE(store.endBatch());
        EXPECT_EQ(store.readNumbered(QStringLiteral("Name"), int(texts.size())), oneByOne(store, int(texts.size())));
        *result = QByteArray::fromStdString(readFile());
        // Written again as it is, at once, the file stays the same.
        ASSERT_TRUE(store.writeNumbered(QStringLiteral("Name"), texts));
        EXPECT_EQ(QByteArray::fromStdString(readFile()), *result);
        IniSettingsStore again(file());
        for (int n = 1; n <= texts.size(); ++n)
            EXPECT_EQ(again.read(QStringLiteral("Name%1").arg(n)), texts.at(n - 1)) << n;
    }
    EXPECT_EQ(atOnce, each);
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

// A file saved by an editor as "UTF-8 with BOM" reads whole, and the stores after keep what it
// held; a name ending in a slash and texts holding U+FEFF come back as they were written.
TEST_F(SettingsStoreTest, ByteOrderMarksAndTrailingSlashesSurviveStores) {
    writeFile("\xEF\xBB\xBF[Settings]\nCity=Sawtown\nAddress=12 Mill Road\n");
    const QChar mark(0xFEFF);
    const struct {
        const char* name;
        QString value;
    } written[] = {
        {"Folder/", QStringLiteral("/data/saws/")},
        {"Marked", mark + QStringLiteral("marked")},
        {"MarkedWithin", QStringLiteral("a") + mark + QStringLiteral("b")},
    };
    {
        IniSettingsStore store(file());
        EXPECT_TRUE(store.keyExists());
        for (const auto& w : written)
            ASSERT_TRUE(store.write(QLatin1String(w.name), w.value)) << w.name;
        for (const auto& w : written)
            EXPECT_EQ(store.read(QLatin1String(w.name)), w.value) << "the same store, " << w.name;
    }
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        IniSettingsStore store(file());
        EXPECT_EQ(store.read(QStringLiteral("City")), QStringLiteral("Sawtown"));
        EXPECT_EQ(store.read(QStringLiteral("Address")), QStringLiteral("12 Mill Road"));
        for (const auto& w : written)
            EXPECT_EQ(store.read(QLatin1String(w.name)), w.value) << w.name;
        ASSERT_TRUE(store.write(QStringLiteral("Round"), QString::number(round)));
    }
}

// The lines of a file as earlier versions wrote them (or a hand edited), and what a store makes
// of them: the keys of the section in the order of their names, a value written in the place of
// the one read, and nothing of other sections, comments or lines that hold no value; every line
// (here each ended by a carriage return and a line feed) is written in Qt's settings form, a
// value that a comma made a list written as the text it was. A line whose key no setting can
// name (one ending in a slash) is kept as it was.
TEST_F(SettingsStoreTest, LinesAreReadAsEarlierVersionsWroteThem) {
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
              "DefaultPg/=C:/pages\r\n"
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
                                      "Address=\"12 Mill Road, Unit 4\"\n"
                                      "Apple=\"quoted; with a comment mark\"\n"
                                      "Banana=new\n"
                                      "DefaultPg/=C:/pages\n"
                                      "Long=first   second\n"
                                      "Marked=a text\n"
                                      "Spaced=escaped key\n"
                                      "Twice=third\n"
                                      "Zebra=1\n"));
}

// Lines out of the order a store writes them, in a few runs (lines added to the end of a stored
// file) or in many, are stored in the order of their names, once each: of a name read twice, the
// last line holds.
TEST_F(SettingsStoreTest, LinesOutOfOrderAreStoredInOrderOnceEach) {
    const auto line = [](int n, const char* value) {
        return "Key" + QByteArray::number(n).rightJustified(2, '0') + '=' + value + '\n';
    };
    QByteArray inOrder = "[Settings]\n";
    QByteArray reversed = "[Settings]\n";
    for (int n = 0; n < 40; ++n) {
        inOrder += line(n, "first");
        reversed += line(39 - n, "first");
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"lines added to the end", inOrder + line(5, "again") + line(2, "again") + "A=1\n"},
        {"every line out of order", reversed + line(5, "again") + line(2, "again") + "A=1\n"},
    };
    QByteArray stored = "[Settings]\nA=1\n";
    for (int n = 0; n < 40; ++n)
        stored += line(n, n == 2 || n == 5 ? "again" : "first");
    stored += "Z=z\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.bytes);
        IniSettingsStore store(file());
        EXPECT_EQ(store.read(QStringLiteral("Key05")), QStringLiteral("again"));
        EXPECT_EQ(store.read(QStringLiteral("Key06")), QStringLiteral("first"));
        ASSERT_TRUE(store.write(QStringLiteral("Z"), QStringLiteral("z")));
        EXPECT_EQ(readFile(), stored.toStdString());
    }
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
        "[Settings]\nA=\\xd800 half a pair\n",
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
            EXPECT_TRUE(store.write(QStringLiteral("B"), QStringLiteral("b")))
                << store.lastFailure().reason.toStdString() << "\n"
                << bytes.toStdString();
        }
        IniSettingsStore again(file());
        EXPECT_EQ(again.read(QStringLiteral("A")), before) << bytes.toStdString();
        EXPECT_EQ(again.read(QStringLiteral("B")), QStringLiteral("b")) << bytes.toStdString();
    }
}

// What Qt's settings class reads from the file at `path`: every value of the section under a name
// a setting can have, as text (bytes as the UTF-8 they hold, a list joined by ", "), and whether
// the section holds any key at all.
struct QtsReading {
    std::map<QString, QString> values;
    bool keyed = false;
};
QtsReading ReadByQtsSettingsClass(const QString& path) {
    QSettings qt(path, QSettings::IniFormat);
    qt.beginGroup(QStringLiteral("Settings"));
    QtsReading reading;
    for (const QString& key : qt.allKeys()) {
        if (key.isEmpty())
            continue;
        reading.keyed = true;
        if (key.split(QLatin1Char('/')).contains(QString()))
            continue;
        const QVariant value = qt.value(key);
        QString text = value.toString();
        if (value.typeId() == QMetaType::QByteArray)
            text = QStringDecoder(QStringDecoder::Utf8,
                                  QStringDecoder::Flag::ConvertInitialBom)(value.toByteArray());
        else if (value.typeId() == QMetaType::QStringList)
            text = value.toStringList().join(QStringLiteral(", "));
        reading.values[key] = text.isValidUtf16() ? text : QString::fromUtf8(text.toUtf8());
    }
    return reading;
}

// Files of quotes, escapes, comments, lists, marked forms, byte order marks and broken UTF-8 read
// as Qt's settings class reads them: the same values under the same names, and no others.
TEST_F(SettingsStoreTest, AnyFileReadsAsQtsSettingsClassReadsIt) {
    const char* const starts[] = {"[Settings]\n", "\xEF\xBB\xBF[Settings]\n", "[General]\nA=1\n[Settings]\n",
                                  ""};
    // Pieces of files, between the bars.
    const QByteArrayList pieces =
        QByteArray("[|]|=|\"|;|\\|\r|\n| |\t|a|A|B|x|0|7|f|%|%U|U|@|@@|,|/|Settings|(|)|"
                   "@ByteArray(|@String(|@Invalid()|@Rect(1 2 3 4)|"
                   "\xEF\xBB\xBF|\xC3\xA4|\xC3|\xFF|\\x|\\0")
            .split('|');
    const QStringList probes = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a"),
                                QStringLiteral("x"), QStringLiteral("Settings")};
    QList<QByteArray> files = {
        "[Settings\nA=1\n",
        "[ Sett%69ngs ] after\nA=1\n[settings]\nB=2\n[Settings]\nB=3\n",
        "[Other]\nA=1\n\xEF\xBB\xBF[Settings]\nB=2\n",
        "[Settings]\nA=\\x12345678\nB=\\101\\x41g\na=\\xd800\nx=\\x\n",
        "[Settings]\nA=\xEF\xBB\xBFx\nB=y\xEF\xBB\xBFx\na= \"\xEF\xBB\xBFq\"\nx=a,\xEF\xBB\xBFq\n",
        "[Settings]\n\xEF\xBB\xBF"
        "A=1\nB=\xC3\nx=\xFF\xFE\n",
        "[Settings]\nA=a,b\nB= a , \"b,c\" ,\na=@@x, y\nx=a, @b\n",
        "[Settings]\nA=@ByteArray(\xC3\xA4)\nB=@String(x)\na=@Invalid()\nx=@Rect(1 2 3 4)\n",
        "[Settings]\nA=@Rect(1 2)\nB=@Size(1 2)\na=@Point(1 2\nx=@@\n",
        "[Settings]\n%41=1\n%U0042=2\n%61%=3\nS\xC3\xA4ge=4\na\\b=5\nx/y=6\n",
        "[Settings]\nA = \"one\ntwo\" ; comment\nB=first \\\r\n  second\nx=\\\"a\n;A=no\n",
    };
    std::mt19937 random(46);
    for (int f = 0; f < 3000; ++f) {
        QByteArray bytes = starts[random() % std::size(starts)];
        for (int i = 0, n = 4 + int(random() % 30); i < n; ++i)
            bytes += pieces[qsizetype(random() % pieces.size())];
        files << bytes;
    }
    for (int f = 0; f < files.size(); ++f) {
        const QByteArray& bytes = files[f];
        // A name of its own for each file: Qt's settings class keeps what it read of a file by
        // its name, size and time.
        const QString path = dir.filePath(QStringLiteral("case%1.ini").arg(f));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        const QtsReading byQt = ReadByQtsSettingsClass(path);
        const IniSettingsStore store(path);
        for (const auto& [name, text] : byQt.values)
            EXPECT_EQ(store.read(name), text) << name.toStdString() << " in " << bytes.toStdString();
        for (const QString& name : probes) {
            if (byQt.values.count(name) == 0) {
                EXPECT_EQ(store.read(name), std::nullopt)
                    << name.toStdString() << " in " << bytes.toStdString();
            }
        }
        EXPECT_EQ(store.keyExists(), byQt.keyed) << bytes.toStdString();
    }
}

// A file written again at once, to the same size, reads as it is now on a new store, not as a
// reader that kept the file of the same size and time had it.
TEST_F(SettingsStoreTest, AFileWrittenAgainAtOnceReadsAsItIsNow) {
    for (char v = '1'; v <= '5'; ++v) {
        writeFile(QByteArray("[Settings]\nA=") + v + '\n');
        EXPECT_EQ(IniSettingsStore(file()).read(QStringLiteral("A")), QString(QLatin1Char(v)));
    }
}

// A store killed at any moment leaves the file as one whole version, the earlier or the new.
// The temporary file a killed store leaves behind goes with the next store; one that a running
// store holds stays.
TEST_F(SettingsStoreTest, KilledStoresLeaveOneWholeVersion) {
    const auto storeVersion = [this](char version) {
        IniSettingsStore store(file());
        store.beginBatch();
        for (int i = 0; i < 60; ++i)
            store.write(QStringLiteral("Value%1").arg(i), QString(20 + version, QLatin1Char(version)));
        return store.endBatch();
    };
    ASSERT_TRUE(storeVersion('b'));
    const std::string large = readFile();
    ASSERT_TRUE(storeVersion('a'));
    const std::string small = readFile();
    const auto listing = [this] {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };

    std::mt19937 random(46);
    int leftovers = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = StartChild([&] {
            for (;;) {
                storeVersion('b');
                storeVersion('a');
            }
        });
        ASSERT_GT(child, 0);
        ::usleep(500 + random() % 4000);
        KillChild(child);
        const std::string now = readFile();
        EXPECT_TRUE(now == small || now == large) << "round " << round << ", " << now.size() << " bytes";
        leftovers += listing().size() - 1;
        ASSERT_TRUE(storeVersion('a'));
        EXPECT_EQ(listing(), QStringList{QStringLiteral("Vantrel.ini")}) << "round " << round;
    }
    RecordProperty("leftovers", leftovers);

    // A temporary file left behind by a store that was killed, and one held by a store running in
    // another program.
    QDir folder(dir.path());
    ASSERT_TRUE(
        QFile(folder.filePath(QStringLiteral(".Vantrel.ini.Left01.part"))).open(QIODevice::WriteOnly));
    const int held =
        ::open(QFile::encodeName(folder.filePath(QStringLiteral(".Vantrel.ini.Held01.part"))).constData(),
               O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_TRUE(storeVersion('b'));
    EXPECT_EQ(listing(),
              (QStringList{QStringLiteral(".Vantrel.ini.Held01.part"), QStringLiteral("Vantrel.ini")}));
    ::close(held);
}

// A store of a section that holds no values succeeds, whatever stood in the file before, and
// leaves a file that holds no settings key.
TEST_F(SettingsStoreTest, ASectionWithoutValuesIsStored) {
    const std::optional<QByteArray> earlier[] = {
        std::nullopt,
        QByteArray("[General]\nA=1\n"),
        QByteArray("[Settings]\n"),
    };
    for (const auto& bytes : earlier) {
        SCOPED_TRACE(bytes.value_or("no file").toStdString());
        QFile::remove(file());
        if (bytes)
            writeFile(*bytes);
        IniSettingsStore store(file());
        store.beginBatch();
        EXPECT_TRUE(store.endBatch()) << store.lastFailure().reason.toStdString();
        EXPECT_EQ(readFile(), "[Settings]\n");
        EXPECT_FALSE(IniSettingsStore(file()).keyExists());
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
