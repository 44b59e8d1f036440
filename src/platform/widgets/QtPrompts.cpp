// The value and yes/no prompts on Qt Widgets: plain dialogs that follow the prompts' answer rules.
#include "platform/widgets/QtPrompts.h"

#include "document/Evaluator.h"
#include "document/Settings.h"
#include "platform/Platform.h"
#include "resources/FieldPictures.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vantrel {

namespace {
// Neither the auto-default nor the default flag is set, so Enter does not click OK or Cancel by
// itself. In the value dialog, Enter is routed to OK only from the value box.
QPushButton* PlainButton(const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// The picture of the key in the label; an unknown or empty key leaves the label as it is.
void ShowPicture(QLabel* label, const QString& key) {
    // The pixmap is asked for at the label's device pixel ratio. A null pixmap (unknown or empty
    // key) keeps whatever picture the label already shows.
    const QPixmap picture = FieldPicturePixmap(key, kFieldPictureSize, label->devicePixelRatioF());
    if (!picture.isNull())
        label->setPixmap(picture);
}

// Opens the dialog where the prompts open: centred across the screen, just below the top edge
// of the tooth editor's place on it.
void Place(QDialog& dialog, QWidget* parent, PromptKind kind) {
    // adjustSize() must run first so that dialog.size() is the size the dialog opens at.
    // PromptPosition needs that size to centre it.
    dialog.adjustSize();
    const QRect screen = platform().screen().availableGeometry(parent);
    dialog.move(PromptPosition(screen, Settings().EditorRatio, dialog.size(), kind));
}

QLabel* PictureLabel(const QString& key, QWidget* parent) {
    auto* label = new QLabel(parent);
    // A fixed size keeps the picture's room in the layout even when the key yields no picture.
    label->setFixedSize(kFieldPictureSize);
    label->setStyleSheet(QStringLiteral("background: white"));
    ShowPicture(label, key);
    return label;
}
} // namespace

// In the grid, the prompt and value box span two columns on rows 0 and 1. The list takes rows 2 to
// 4 beside OK and Cancel, and the picture has column 2. The lambdas capture locals by reference,
// which holds because they only run inside exec() within this function.
std::optional<QString> RunValueDialog(const ValuePrompt& prompt, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(prompt.caption);
    auto* grid = new QGridLayout(&dialog);
    auto* label = new QLabel(prompt.prompt, &dialog);
    label->setAlignment(Qt::AlignCenter);
    auto* box = new QLineEdit(&dialog);
    auto* list = new QListWidget(&dialog);
    list->addItems(prompt.values);
    auto* ok = PlainButton(QStringLiteral("&OK"), &dialog);
    auto* cancel = PlainButton(QStringLiteral("&Cancel"), &dialog);
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(box, 1, 0, 1, 2);
    grid->addWidget(list, 2, 0, 3, 1);
    grid->addWidget(ok, 2, 1);
    grid->addWidget(cancel, 3, 1);
    auto* picture = PictureLabel(prompt.pictureKey, &dialog);
    grid->addWidget(picture, 2, 2, 3, 1);

    // For a choice caption, the text is taken as typed. For any other caption, the text must
    // evaluate as an equation.
    const bool choice = IsChoiceCaption(prompt.caption);
    std::optional<QString> answer;
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        QString text = box->text();
        // OK with an empty box does nothing, and the dialog stays open.
        if (text.isEmpty())
            return;
        if (choice) {
            answer = text;
            dialog.accept();
            return;
        }
        double value = 0;
        // Text that does not evaluate is cleared, and the dialog stays open for another try.
        if (!EvaluateEquation(text, value)) {
            box->clear();
            return;
        }
        // The answer is the value's answer text, not the equation as typed.
        answer = NumberAnswerText(value);
        dialog.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // Picking a list line copies it into the box and shows that line's picture. For a value
    // prompt, the line is then evaluated: the box gets its number text, or is emptied when the
    // line does not evaluate, and focus returns to the box.
    QObject::connect(list, &QListWidget::currentTextChanged, &dialog, [&](const QString& line) {
        box->setText(line);
        ShowPicture(picture, ChoiceLinePicture(prompt.caption, line));
        if (!choice) {
            const std::optional<double> v = EvaluateExpression(line);
            box->setText(v ? NumberAnswerText(*v) : QString());
            box->setFocus();
        }
    });
    QObject::connect(box, &QLineEdit::returnPressed, ok, &QPushButton::click);
    box->setFocus();
    Place(dialog, parent, PromptKind::Value);
    // Only OK sets the answer, so Cancel or closing the window returns nullopt.
    dialog.exec();
    return answer;
}

std::optional<bool> RunYesNoDialog(const YesNoPrompt& prompt, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(prompt.caption);
    auto* grid = new QGridLayout(&dialog);
    auto* label = new QLabel(prompt.question, &dialog);
    label->setAlignment(Qt::AlignCenter);
    auto* yes = new QRadioButton(QStringLiteral("Yes."), &dialog);
    auto* no = new QRadioButton(QStringLiteral("No."), &dialog);
    // Yes starts checked, so pressing OK at once answers yes. The picture shows the prompt's own
    // key until a radio button is clicked, and only then changes to that option's picture.
    yes->setChecked(true);
    auto* ok = PlainButton(QStringLiteral("&OK"), &dialog);
    auto* cancel = PlainButton(QStringLiteral("&Cancel"), &dialog);
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(yes, 1, 0);
    grid->addWidget(ok, 1, 1);
    grid->addWidget(no, 2, 0);
    grid->addWidget(cancel, 2, 1);
    auto* picture = PictureLabel(prompt.pictureKey, &dialog);
    grid->addWidget(picture, 1, 2, 3, 1);
    QObject::connect(yes, &QRadioButton::clicked, &dialog,
                     [&] { ShowPicture(picture, YesNoOptionPicture(prompt.caption, true)); });
    QObject::connect(no, &QRadioButton::clicked, &dialog,
                     [&] { ShowPicture(picture, YesNoOptionPicture(prompt.caption, false)); });
    std::optional<bool> answer;
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        // The answer is set only here; Cancel or closing the window leaves it nullopt.
        answer = yes->isChecked();
        dialog.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    Place(dialog, parent, PromptKind::YesNo);
    dialog.exec();
    return answer;
}

std::optional<QString> QtPromptService::askValue(const ValuePrompt& prompt) {
    return RunValueDialog(prompt, QApplication::activeWindow());
}

std::optional<bool> QtPromptService::askYesNo(const YesNoPrompt& prompt) {
    return RunYesNoDialog(prompt, QApplication::activeWindow());
}

} // namespace vantrel
