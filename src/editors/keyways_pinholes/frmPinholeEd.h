// The pinhole editor: up to four sets of pinholes on bolt circles round the bore, edited on a
// private copy of the saw beside a picture of the hub with every set, sent back to the main
// window or cancelled.
#pragma once

#include "document/EntityList.h"
#include "document/Handover.h"
#include "document/SawData.h"
#include "editors/keyways_pinholes/HubSetEditor.h"

#include <array>

namespace vantrel {

class frmPinholeEd : public HubSetEditor, public PinholeEditorPort {
    Q_OBJECT
public:
    // The values of a set, in the order of its rows.
    enum Field { Number, Diameter, BoltCircle, StartAngle };

    // The load step: size, place, colours, the mode's check mark, the boxes locked for the mode
    // and the picture drawn.
    explicit frmPinholeEd(QWidget* parent = nullptr);

    // The editor's private saw, and the working copies its boxes edit and its picture draws.
    // WorkPinholes[0].Sets is the number of sets in use; Sets of the others marks an entry.
    SawData EditorSaw{};
    std::array<PinholeSet, 5> WorkPinholes{};
    std::array<KeywaySet, 4> WorkKeyways{};
    BoreData WorkBore{};

    // ---- Public members ----
    // Takes the saw from TransferSaw: the set count held to 1..4, the frames of the complete
    // sets among those counted shown and filled, the count cut by the last incomplete set
    // (the main window's rule) and at least 1; then the hub is drawn.
    void GetPinholeData() override;
    // Colours, size, place, arrangement and the picture.
    void RedrawPinholes();
    // Rewrites the boxes of the complete sets among those counted.
    void UpdatePinholeData();

    // ---- Set routines ----
    // Draws the hub with every counted set.
    void RedrawPinholePreview();
    // Notes an accepted entry in a set: the second to fourth set are marked 2 to 4; in the
    // first a count of 0 becomes 1.
    void MarkPinholeSet(int set);
    void ClearPinholeSet(int set);
    void MovePinholeSet(int source, int target);
    // Removes the sets of a mask (1 first, 2 second, 4 third, 8 fourth; outside 1..15 nothing):
    // the remaining sets move down in order and are marked by their new places, the count is
    // the sets in use less those removed (at least 1), and as many frames as sets removed are
    // hidden from the fourth backwards (never the first).
    void RemovePinholeSets(int mask);
    // File > New: every set emptied, only the first frame shown, the count 1.
    void ClearPinholeSets();
    // Edit > Add Set of Pinholes and Edit > Remove Set of Pinholes.
    void AddPinholeSet();
    void RemovePinholeSetCommand();
    void LockPinholeBoxes() { LockValueBoxes(); }

protected:
    void RedrawEditor() override { RedrawPinholes(); }
    void RefreshBoxes() override { UpdatePinholeData(); }
    void RedrawPreview() override { RedrawPinholePreview(); }
    void ModeChanged() override { LockPinholeBoxes(); }
    bool HandOver() override;
    bool SawToSend(SawData& saw) const override;
    void NewCommand() override;
    // A set that now cannot be drawn (beyond the blade, in the bore, its pinholes overlapping
    // each other, another set's or a slot) is refused with the limit of the value in `field`,
    // which held `before` (PinholeSetFault): true.
    bool RefusedOffTheBlade(int set, int field, double before);
    // The editor's saw with the sets as they stand, to judge them by the rules of the drawing.
    SawData JudgedSaw() const;

    void DialogEntry(int set, int field) override;
    void TypedEntry(int set, int field) override;
    void RewriteBox(int set, int field) override;
    void KeyReleased(int set, int field) override;
    void TypingClick(int set, int field, bool onCaption) override;

private:
    double& ValueOf(int set, int field);
    void WriteBox(int set, int field);
    void WriteSet(int set);

    EntityList importBore_;
};

} // namespace vantrel
