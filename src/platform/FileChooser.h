// File open and save choosers behind an interface; cancelling is a distinct answer.
#pragma once

#include <QString>
#include <optional>

namespace vantrel {

struct FileChoice {
    QString title;
    QString folder;       // initial folder
    QString fileName;     // proposed name
    QString filter;       // Qt filter text, e.g. "Saw files (*.saw *.SAW)"
    bool overwritePrompt = true;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> chooseOpen(const FileChoice& choice) = 0;
    virtual std::optional<QString> chooseSave(const FileChoice& choice) = 0;
};

} // namespace vantrel
