#include "cards/new_hand.h"

#include "app/client.h"
#include "table/scale_rule.h"

namespace brask::cards {
namespace {

void hideSpeechBubbles(table::MainForm& f)
{
    for (int i = 0; i < 4; ++i)
        f.Speak[i].setVisible(false);
}

// The anchors and the hand line are kept as whole pixels (halves to even).
void placeAnchorsAndHandLine(Client& c)
{
    for (int seat = 0; seat < 4; ++seat) {
        c.custom[seat].anchorX = table::StoredPosition(kSeatAnchors[seat].x * double(c.g_fScaleX));
        c.custom[seat].anchorY = table::StoredPosition(kSeatAnchors[seat].y * double(c.g_fScaleY));
    }
    c.g_nHandTopY = table::StoredPosition(kHandLineY * double(c.g_fScaleY));
}

void hideCardsOfTheLastHand(Client& c)
{
    table::MainForm& f = c.MainForm;
    for (int i = 0; i < kHandSlots; ++i) {
        auto& mine = f.cardImage0[i];
        mine.setVisible(false);
        mine.setEnabled(true);
        // Assigned as they are: control positions are never rounded.
        mine.setWidth(kMyCardWidth * double(c.g_fScaleX));
        mine.setHeight(kMyCardHeight * double(c.g_fScaleY));
        f.cardImage1[i].setVisible(false);
        f.cardImage2[i].setVisible(false);
        f.cardImage3[i].setVisible(false);
    }
    for (int i = 0; i < 3; ++i)
        f.shanImage[i].setVisible(false);
    for (int i = 0; i < 6; ++i)
        f.Operation[i].setVisible(false);
    f.Time_Img.setVisible(false);
    f.Number.setVisible(false);
    for (int i = 0; i < 4; ++i)
        f.first[i].setVisible(false);
}

void emptyDeclarationPanel(Client& c)
{
    table::MainForm& f = c.MainForm;
    f.jiaoTypeLb.setCaption("");
    f.jiaoLb[0].setCaption("");
    f.jiaoLb[1].setCaption("");
    f.NoSpeakImg.setVisible(false);
    c.g_bDeclarationShown = false;
}

void resetWealthBadge(Client& c)
{
    // A table with a wealth multiple keeps its badge from hand to hand.
    if (c.isWealthMutiple != 0)
        return;
    c.MainForm.lbwealth.setCaption("1");
    c.MainForm.lbwealth.setVisible(false);
    c.MainForm.Imgwealth.setVisible(false);
}

} // namespace

void ClearTable(Client& c)
{
    table::MainForm& f = c.MainForm;
    hideSpeechBubbles(f);
    c.Talk.Hide();
    placeAnchorsAndHandLine(c);
    hideCardsOfTheLastHand(c);

    c.g_nOpenHandSeat = kNoOpenHand;
    c.g_nTableCards = {};
    c.g_nPrevTableCards = {};

    c.Declare_Flag = false;
    c.Declare_Num = 0;
    c.g_nDeclareSeconds = kDefaultDeclareSeconds;

    c.g_nShownCount = {};
    c.g_nSpeakSeat = 0;

    emptyDeclarationPanel(c);

    c.g_nReconnectTries = 0;
    c.g_nReconnectCountdown = 0;

    for (int i = 0; i < 3; ++i)
        f.lbfont[i].setVisible(false);
    resetWealthBadge(c);

    c.Prop_ExitAfterShow = false;
    c.Prop_EndShowState = 0;

    f.Bank.setVisible(true);
    f.Bank.ZOrder(0);
}

void ResetSeats(Client& c)
{
    for (int seat = 0; seat < 4; ++seat) {
        SeatRecord& record = c.custom[seat];
        for (CardSlot& slot : record.cards)
            slot.image = -1;
        record.cardCount = 0;
        c.g_dLastResult[seat] = 0;
    }
    c.g_nInfoCount = 0;
    c.g_nFinishedCount = 0;
    c.g_bInHand = false;
}

void ResetSeatsAll(Client& c)
{
    ResetSeats(c);
}

} // namespace brask::cards
