// The closed runs an outline's pieces make where their ends meet, and whether a point lies inside
// one: what the outline check and the measuring of holes against each other share.
#pragma once

#include "document/EntityList.h"
#include "geometry/OutlinePieces.h"

#include <optional>
#include <utility>
#include <vector>

namespace vantrel::outline {

// The pieces of the drawn LINE, ARC and CIRCLE entities of a list as the outline check takes
// them: pieces that are no finite numbers, lines no longer than `tol` and arcs no wider are
// passed over.
std::vector<Piece> CheckedPieces(const EntityList& list, double tol);

// The piece of entity `index` of a list that CheckedPieces keeps (`tol` over nought), or none. It
// hangs on the entity's kind and the numbers its piece is drawn with alone.
std::optional<Piece> CheckedPiece(const DrawEntity& e, int index, double tol);

// Whether `at` lies inside the closed run of `pieces` numbered `members`: a ray from it crosses
// them an odd number of times. Directions whose ray passes through a joint or grazes an arc are
// passed over for the next.
bool Encloses(const std::vector<Piece>& pieces, const std::vector<int>& members, const PlanePoint& at,
              double tol);

// The runs pieces make where their ends meet: their members, the box round them, the first
// entity, and whether an end meets no other end or more than one (an open run, which bounds
// nothing).
struct Run {
    std::vector<int> members;
    Box box{};
    bool open = false;
    int entity = 0;
};

// The runs of `pieces` by the root of each piece's run, open where `openPiece` says; `runOfPiece`
// gets the run of each piece.
std::vector<Run> RunsOf(const std::vector<Piece>& pieces, const std::vector<int>& rootOf,
                        const std::vector<bool>& openPiece, std::vector<int>& runOfPiece);

// As RunsOf, made in `runs`, whose lists (their members' too) are laid out again rather than made
// afresh; `index` and `counts` are lists for the work.
void RunsOf(const std::vector<Piece>& pieces, const std::vector<int>& rootOf,
            const std::vector<bool>& openPiece, std::vector<int>& runOfPiece, std::vector<Run>& runs,
            std::vector<int>& index, std::vector<int>& counts);

std::vector<Box> BoxesOf(const std::vector<Run>& runs);
// As BoxesOf, laid out in `boxes` (emptied first).
void BoxesOf(const std::vector<Run>& runs, std::vector<Box>& boxes);

// Adds to `pairs` each pair of `points` (by index, the later of the two first) that meet,
// EndsMeet at `tol`, once. Points that are no numbers meet none.
void MeetingPairs(const std::vector<PlanePoint>& points, double tol, std::vector<std::pair<int, int>>& pairs);

// The runs of pieces joined at ends within `tol` of each other, for outlines already known to
// close (the holes a rule measures): every end is taken to meet.
std::vector<Run> JoinedRuns(const std::vector<Piece>& pieces, double tol);

// Whether two closed outlines of a handful of pieces each meet, as OutlinesMeet tells it: given
// the pieces the outline check takes of each at the meeting reach `tol` (CheckedPieces) and the
// runs they make (JoinedRuns), a piece of one crosses or comes within `tol` of a piece of the
// other, or a run of one lies inside a run of the other. Every pair of pieces is measured, with
// no grid of their boxes: for two slots the grid costs more than the few pairs it spares.
bool FewPiecesMeet(const std::vector<Piece>& pa, const std::vector<Run>& runsA, const std::vector<Piece>& pb,
                   const std::vector<Run>& runsB, double tol);

} // namespace vantrel::outline
