// The keyway editor: up to two sets of keyways cut into a round bore, edited on a private copy
// of the saw beside a picture of the hub, sent back to the main window or cancelled.
#pragma once

#include "document/EntityList.h"
#include "document/Handover.h"
#include "document/SawData.h"
#include "editors/keyways_pinholes/HubSetEditor.h"

#include <array>

namespace vantrel {

class frmKeywayEd : public HubSetEditor, public KeywayEditorPort {
    Q_OBJECT
public:
    // The values of a set, in the order of its rows.
    enum Field { Number, Width, Depth, Radius, StartAngle };

    // The load step: size, place, colours, the mode's check mark, the boxes locked for the mode
    // and the picture drawn.
    explicit frmKeywayEd(QWidget* parent = nullptr);

    // The editor's private saw, and the working copies its boxes edit and its picture draws.
    SawData EditorSaw{};
    std::array<KeywaySet, 4> WorkKeyways{};
    std::array<PinholeSet, 5> WorkPinholes{};
    BoreData WorkBore{};

    // ---- Public members ----
    // Takes the saw from TransferSaw (the set count held to 1..2), fills the boxes of the
    // complete sets and draws the hub.
    void GetKeywayData() override;
    // Colours, size, place, arrangement and the picture.
    void RedrawKeyways();
    // Writes the boxes of every complete set among those counted.
    void DisplayKeywayInfo();

    // ---- Set routines ----
    // Draws the hub with the working sets.
    void RedrawKeywayPreview();
    // Keeps the fillet radius inside the keyway (at most half the width less the fillet gap,
    // at most the depth, never below 0) and shows it.
    void LimitKeywayFilletRadius(int set);
    void ClearKeywaySet(int set);
    void MoveKeywaySet(int source, int target);
    // Removes the sets of a mask (1 first, 2 second, 3 both; other values nothing): the second
    // set moves up into a removed first, and the count is the sets in use less those removed,
    // at least 1.
    void RemoveKeywaySets(int mask);
    // Edit > Add Set of Keyways, Edit > Remove Set of Keyways, File > New.
    void AddKeywaySet();
    void RemoveKeywaySetCommand();
    void NewKeyways();
    // View > Dialog Boxes: the boxes locked in dialog mode.
    void LockKeywayBoxes() { LockValueBoxes(); }

protected:
    void RedrawEditor() override { RedrawKeyways(); }
    void RefreshBoxes() override { DisplayKeywayInfo(); }
    void RedrawPreview() override { RedrawKeywayPreview(); }
    void ModeChanged() override { LockKeywayBoxes(); }
    bool HandOver() override;
    bool SawToSend(SawData& saw) const override;
    void NewCommand() override { NewKeyways(); }

    void DialogEntry(int set, int field) override;
    void TypedEntry(int set, int field) override;
    void RewriteBox(int set, int field) override;
    void KeyReleased(int set, int field) override;
    void TypingClick(int set, int field, bool onCaption) override;

private:
    double& ValueOf(int set, int field);
    void WriteBox(int set, int field);
    // True, after the message once, when set `set` made `entered` by an entry into `field` leaves
    // keyways that do not fit round the bore, or that cut into the pinholes or the slots the saw
    // draws, or whose outline cannot be cut (JudgeKeywayEntry).
    bool RefusedEntry(int set, int field, const KeywaySet& entered) const;

    EntityList importBore_;
};

} // namespace vantrel
