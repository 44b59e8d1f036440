// Reading printed PDF files back in the printing tests: the words with their boxes
// (pdftotext -bbox) and the pages as grey images (pdftoppm).
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

#include <algorithm>
#include <optional>

namespace vantrel::testing {

// A word of `pdftotext -bbox`, in points from the sheet's top left corner; pages from 1.
struct PdfWord {
    int page;
    QString text;
    double xMin, yMin, xMax, yMax;
};

struct PdfText {
    QList<QSizeF> pages; // points
    QList<PdfWord> words;

    std::optional<PdfWord> find(const QString& text, int page = 0) const {
        for (const PdfWord& w : words)
            if (w.text == text && (page == 0 || w.page == page))
                return w;
        return std::nullopt;
    }
    QString lineAt(const std::optional<PdfWord>& first) const {
        return first ? lineAt(first->page, first->yMin, first->xMin) : QString();
    }
    // The words of one printed line: those on the page whose top lies within 3 points of y,
    // from x on, left to right, joined by blanks.
    QString lineAt(int page, double y, double x = 0) const {
        QList<PdfWord> on;
        for (const PdfWord& w : words)
            if (w.page == page && std::abs(w.yMin - y) < 3 && w.xMin >= x - 0.5)
                on.append(w);
        std::sort(on.begin(), on.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        QStringList texts;
        for (const PdfWord& w : on)
            texts.append(w.text);
        return texts.join(QLatin1Char(' '));
    }
};

inline QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString Unescaped(QString text) {
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

inline PdfText ReadPdf(const QString& file) {
    PdfText out;
    const QString html =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" )re"
        R"re(xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto m = tag.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        if (!w.captured(1).isEmpty())
            out.pages.append(QSizeF(w.captured(1).toDouble(), w.captured(2).toDouble()));
        else
            out.words.append({int(out.pages.size()), Unescaped(w.captured(7)), w.captured(3).toDouble(),
                              w.captured(4).toDouble(), w.captured(5).toDouble(), w.captured(6).toDouble()});
    }
    return out;
}

// The page rendered as grey levels at `dpi`.
inline QImage RenderPage(const QString& pdf, int page, int dpi, const QString& stem = QString()) {
    const QString out = stem.isEmpty() ? pdf + QStringLiteral(".render") + QString::number(page) : stem;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, out});
    p.waitForFinished(60000);
    return QImage(out + QStringLiteral(".pgm"));
}

// Every page rendered as grey levels at `dpi`, in one run.
inline QList<QImage> RenderPages(const QString& pdf, int dpi) {
    const QString stem = pdf + QStringLiteral(".pages");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), pdf, stem});
    p.waitForFinished(60000);
    // stem-1.pgm, stem-2.pgm, ... with as many digits as the last page's number has.
    const QFileInfo at(stem);
    const QString prefix = at.fileName() + QLatin1Char('-');
    QStringList files = at.dir().entryList({prefix + QStringLiteral("*.pgm")}, QDir::Files);
    const auto number = [&](const QString& f) { return f.mid(prefix.size()).chopped(4).toInt(); };
    std::sort(files.begin(), files.end(),
              [&](const QString& a, const QString& b) { return number(a) < number(b); });
    QList<QImage> pages;
    for (const QString& f : files) {
        pages.append(QImage(at.dir().filePath(f)));
        QFile::remove(at.dir().filePath(f));
    }
    return pages;
}

// The box of the pixels darker than `level` (an empty box on a blank page).
inline QRect DarkBox(const QImage& image, int level = 128) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < level) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace vantrel::testing
