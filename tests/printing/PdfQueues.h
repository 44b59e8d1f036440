// Print queues for the printing tests whose printers write PDF files, each queue holding its
// own paper.
#pragma once

#include "qtplatform/QtPrinter.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>

#include <memory>

namespace vantrel::testing {

// The queues and their paper.
struct Queue {
    const char* name;
    QPageSize::PageSizeId paper;
};
inline const Queue kQueues[] = {
    {"Letter Queue", QPageSize::Letter},   {"A4 Queue", QPageSize::A4},
    {"Legal Queue", QPageSize::Legal},     {"A5 Queue", QPageSize::A5},
    {"Tabloid Queue", QPageSize::Tabloid},
};

// Print queues that print to PDF files, each holding its own paper, with quarter-inch margins
// (or `margins`, in points, as the paper stands upright).
// The printer made from a queue starts on another paper, as a printer made from a real queue
// starts on a paper of its own whatever the queue holds.
class PdfQueues final : public PrintQueues {
public:
    explicit PdfQueues(QString folder) : folder_(std::move(folder)) {}
    QMarginsF margins{18, 18, 18, 18};
    QStringList names() const override {
        QStringList all;
        for (const Queue& q : kQueues)
            all << QString::fromLatin1(q.name);
        return all;
    }
    QString defaultName() const override { return names().front(); }
    std::unique_ptr<QPrinter> open(const QString& name) const override {
        if (!name.isEmpty() && !names().contains(name))
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file(name));
        printer->setPageSize(
            QPageSize(paperOf(name) == QPageSize::Letter ? QPageSize::A4 : QPageSize::Letter));
        printer->setPageMargins(margins, QPageLayout::Point);
        return printer;
    }
    QPageSize paper(const QString& name) const override { return QPageSize(paperOf(name)); }
    QString file(const QString& name) const {
        return folder_ + QLatin1Char('/') + (name.isEmpty() ? defaultName() : name) + QStringLiteral(".pdf");
    }

private:
    static QPageSize::PageSizeId paperOf(const QString& name) {
        for (const Queue& q : kQueues)
            if (name == QLatin1String(q.name))
                return q.paper;
        return kQueues[0].paper;
    }
    QString folder_;
};

} // namespace vantrel::testing
