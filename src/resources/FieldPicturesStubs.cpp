// Temporary.
#include "resources/FieldPictureDrawings.h"
#include "resources/PictureKit.h"
#include <QPainter>
namespace vantrel::pictures {
// The picture is set up for `area` and a square is stroked with corners at (10, 10) and (240,
// 240). These coordinates are whatever the painter uses after BeginPicture, since no View maps
// them from inches. The caption is then drawn over the square. None of the functions here read
// field values, so their pictures never change with data.
void Drawname(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("name")); }
// Each caption is its function's name with the leading "Draw" removed, written as it stands, e.g.
// "BoreStyl" for DrawBoreStyl. Drawname gives "name".
void DrawBore(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("Bore")); }
void DrawBoreStyl(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("BoreStyl")); }
void DrawRounBore(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("RounBore")); }
void DrawBoreDia(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("BoreDia")); }
void DrawSplLobe(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SplLobe")); }
void DrawSplSize(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SplSize")); }
void DrawSplMajDi(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SplMajDi")); }
void DrawSplMinDi(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SplMinDi")); }
void DrawLobeDia(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("LobeDia")); }
void DrawSpNumLob(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SpNumLob")); }
void DrawInvSpl(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("InvSpl")); }
void DrawInvID(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("InvID")); }
void DrawInvOD(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("InvOD")); }
void DrawClearanc(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("Clearanc")); }
void DrawFilletRa(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("FilletRa")); }
void DrawRoundTop(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("RoundTop")); }
// Every function below keeps the same square and caption, so each can be replaced by its own
// drawing without touching the others.
void DrawPinholes(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("Pinholes")); }
void DrawPinNum(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("PinNum")); }
void DrawPinDia(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("PinDia")); }
void DrawPinBC(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("PinBC")); }
void DrawPinAngle(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("PinAngle")); }
void DrawKeyways(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("Keyways")); }
void DrawKeyNum(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("KeyNum")); }
void DrawKeyWidth(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("KeyWidth")); }
void DrawKeyDepth(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("KeyDepth")); }
void DrawKeyFilet(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("KeyFilet")); }
void DrawKeyStAng(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("KeyStAng")); }
void DrawSlots(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("Slots")); }
void DrawSlotSimp(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SlotSimp")); }
void DrawSlotQuit(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SlotQuit")); }
void DrawSlotOut(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SlotOut")); }
void DrawSlotIns(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SlotIns")); }
void DrawSlotNum(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SlotNum")); }
void DrawSlotSets(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SlotSets")); }
void DrawStHoleDi(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("StHoleDi")); }
void DrawSlotHook(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SlotHook")); }
void DrawSlotStAn(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SlotStAn")); }
void DrawSlotWide(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SlotWide")); }
void DrawStTotLen(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("StTotLen")); }
void DrawSlotFace(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SlotFace")); }
void DrawSlotBC(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SlotBC")); }
void DrawSlotCent(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SlotCent")); }
void DrawSlotNotC(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("SlotNotC")); }
void DrawTipKerf(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("TipKerf")); }
void DrawPlateTh(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("PlateTh")); }
void DrawTipSize(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("TipSize")); }
void DrawTipCarb(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("TipCarb")); }
void DrawTipStell(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("TipStell")); }
void DrawFacBevel(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("FacBevel")); }
void DrawFaceAlt(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("FaceAlt")); }
void DrawTopBevel(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("TopBevel")); }
void DrawTopAlt(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("TopAlt")); }
void DrawTension(QPainter& p, const QRectF& area) { BeginPicture(p, area); p.drawRect(10,10,230,230); Caption(p, QStringLiteral("Tension")); }
}
