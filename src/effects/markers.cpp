#include "effects/markers.h"

#include "bosses/bosses.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/random.h"
#include "world/spawn.h"

#include <array>
#include <cstdlib>

namespace zx {

namespace {

constexpr int32_t PX = ONE_PIXEL;

// ---- Popups ----------------------------------------------------------------------------------

// The colour row of a popup of that age: it fades through two more rows near its end.
int32_t popupColour(int32_t age) { return age <= 50 ? 0 : age <= 55 ? 1 : 2; }

// ---- Signs -----------------------------------------------------------------------------------

struct SignShape {
    int32_t width, height;  // half the picture, the point it is drawn around
    int32_t life;           // removed once its age passes this
};

constexpr SignShape OTHER_SIGN = {0, 0, 150};
constexpr int32_t SIGN_SHAPE_COUNT = BLINKING_ARROW_OFF + 1;
constexpr std::array<SignShape, SIGN_SHAPE_COUNT> signShapes = [] {
    std::array<SignShape, SIGN_SHAPE_COUNT> t{};
    t.fill(OTHER_SIGN);
    t[PILOT_PORTRAIT] = t[COMMANDER_PORTRAIT] = t[OPERATOR_PORTRAIT] = {30, 32, 150};
    t[NAME_PLATE] = {72, 32, 150};
    t[BLINKING_ARROW] = t[BLINKING_ARROW_OFF] = {57, 17, 60};
    return t;
}();

const SignShape& signShape(int32_t value) {
    return value >= 0 && value < SIGN_SHAPE_COUNT ? signShapes[value] : OTHER_SIGN;
}

void animateSign(Marker& m) {
    if (m.value == OPERATOR_PORTRAIT) {
        // Still for most of every 16 frames, then flickers through cells 1 and 2.
        if (m.age % 16 <= 10) {
            m.cell = 0;
        } else if (m.age % 3 == 0 && ++m.cell >= 3) {
            m.cell = 1;
        }
        return;
    }
    m.cell = 0;
    if (m.value == BLINKING_ARROW || m.value == BLINKING_ARROW_OFF) {
        if (m.age % 2 == 0) m.value = m.value == BLINKING_ARROW ? BLINKING_ARROW_OFF : BLINKING_ARROW;
    } else if (stageNumber == 4 && m.value == BOSS_AHEAD_MESSAGE && m.age > 70) {
        m.cell = 1;
    }
}

bool stepSign(Marker& m) {
    m.age = (m.age + 1) % 65535;
    const SignShape& shape = signShape(m.value);
    m.width = shape.width;
    m.height = shape.height;
    animateSign(m);
    return m.age > shape.life;
}

// ---- Set pieces ------------------------------------------------------------------------------

enum class Piece { plain, destructible, waiting, falling, crawler, cycling };

// How a set piece behaves, where it is drawn from, how it scrolls (moveNum / moveDen of
// scrollSpeed per frame, to the left; negative to the right) and how far left it may go (px).
struct PieceRule {
    Piece piece;
    int32_t drawOffX, drawOffY;
    int32_t moveNum, moveDen;
    int32_t margin;
};

constexpr PieceRule CYCLING = {Piece::cycling, 40, 40, 1, 2, 360};
constexpr PieceRule WAITING = {Piece::waiting, 45, 59, 2, 1, 360};
constexpr PieceRule FALLING = {Piece::falling, 45, 59, 2, 1, 360};
constexpr PieceRule STAGE1_WRECK = {Piece::plain, 24, 36, 2, 1, 360};
constexpr PieceRule STAGE1_TARGET = {Piece::destructible, 24, 36, 2, 1, 360};
constexpr PieceRule STAGE3_EVEN = {Piece::plain, 80, 30, 2, 1, 800};
constexpr PieceRule STAGE3_ODD = {Piece::plain, 80, 30, 2, 1, 400};
constexpr PieceRule STAGE4_BUOY = {Piece::plain, 58, 57, 3, 2, 400};
constexpr PieceRule STAGE4_DECK = {Piece::plain, 200, 106, 3, 2, 600};
constexpr PieceRule CRAWLER = {Piece::crawler, 111, 64, -3, 2, 600};
constexpr PieceRule FAST = {Piece::plain, 80, 30, 4, 1, 400};

// Images 17 to 20 and above are the same in every stage; the rest depend on the stage and on
// whether the image is odd (standing pieces) or even (their wrecks and companions).
const PieceRule& pieceRule(int32_t image, int32_t stage) {
    if (image == 17 || image == 18 || image > 20) return CYCLING;
    if (image == 19) return WAITING;
    if (image == 20) return FALLING;
    const bool odd = image % 2 != 0;
    switch (stage) {
    case 1:
        return odd ? STAGE1_TARGET : STAGE1_WRECK;
    case 3:
        return odd ? STAGE3_ODD : STAGE3_EVEN;
    case 4:
        if (image == 1) return STAGE4_DECK;
        if (image == 2) return STAGE4_BUOY;
        return CRAWLER;
    default:
        return FAST;
    }
}

// The hit box of the stage-1 targets sits on the building: its y offset by image.
int32_t targetOffsetY(int32_t image) {
    switch (image) {
    case 1:
        return -14;
    case 3:
    case 11:
        return 0;
    default:
        return 7;
    }
}

constexpr int32_t TARGET_DURABILITY = 200;
constexpr int32_t PIECE_HIT_HALF = 18;
constexpr int32_t FALL_TRIGGER_DISTANCE = 90 * PX;  // from the stage-1 boss body
constexpr int32_t FALL_STEP = 10 * PX;
constexpr int32_t FALLEN_Y = 300 * PX;
constexpr int32_t OUT_OF_PLAY_X = -600 * PX;
constexpr int32_t CRAWLER_END_X = 0x6DFFF;
constexpr int32_t CRAWLER_FIRST_IMAGE = 3;
constexpr int32_t CRAWLER_LAST_IMAGE = 8;

void setHitBox(SceneryObject& s, int32_t offY) {
    s.hitHalfW = s.hitHalfH = PIECE_HIT_HALF;
    s.hitOffX = 0;
    s.hitOffY = offY;
}

void startPiece(SceneryObject& s, Piece piece) {
    s.started = 1;
    s.durability = 0;
    if (piece == Piece::destructible) {
        setHitBox(s, targetOffsetY(s.image));
        s.durability = TARGET_DURABILITY;
    } else if (piece == Piece::cycling) {
        setHitBox(s, 0);
    }
}

// Smoke where the falling piece meets the ground, two random draws in this order.
void throwSmoke(const SceneryObject& s) {
    int32_t r1 = rand();
    int32_t r2 = rand();
    spawnEffect(effectList, s.x + (r2 % 90) * PX - 45 * PX, 240 * PX, 20, r1 % 64 + 736, SMOKE);
}

bool insideClearingCircle(const SceneryObject& s) {
    int32_t dx = s.x / PX;
    int32_t dy = s.y / PX;
    return dx * dx + dy * dy < sceneryClearRadius * sceneryClearRadius;
}

void actPiece(SceneryObject& s, Piece piece) {
    switch (piece) {
    case Piece::plain:
        break;
    case Piece::destructible:
        // Shot down: the next image is its wreck.
        if (s.durability <= 0) ++s.image;
        break;
    case Piece::waiting:
        if (std::abs(stage1BossX - s.x) < FALL_TRIGGER_DISTANCE) {
            s.image = 20;
            playCue(CUE_ALARM);
        }
        break;
    case Piece::falling:
        if (s.frame % 8 == 0) {
            s.y += FALL_STEP;
            if (s.y > FALLEN_Y) s.x = OUT_OF_PLAY_X;
        }
        if (s.frame % 4 == 0) throwSmoke(s);
        break;
    case Piece::crawler:
        if (s.frame % 12 == 0 && ++s.image > CRAWLER_LAST_IMAGE) s.image = CRAWLER_FIRST_IMAGE;
        if (s.x > CRAWLER_END_X) s.image = 0;
        break;
    case Piece::cycling:
        sceneryBehindBosses = 1;
        if (s.frame % 8 == 0) s.image += s.image % 4 == 0 ? -3 : 1;
        if (insideClearingCircle(s)) {
            spawnExplosion(effectList, s.x, s.y, 1, 100, 0, BOSS_EXPLOSION, 6);
            s.image = 0;
        }
        break;
    }
}

bool stepPiece(SceneryObject& s) {
    if (s.image == 0) return true;
    const PieceRule& rule = pieceRule(s.image, stageNumber);
    if (s.started == 0) startPiece(s, rule.piece);
    s.frame = (s.frame + 1) % 65535;
    s.drawOffX = rule.drawOffX;
    s.drawOffY = rule.drawOffY;
    actPiece(s, rule.piece);
    if (scrollPaused == 0) s.x -= scrollSpeed * rule.moveNum / rule.moveDen;
    return s.image == 0 || s.x < -rule.margin * PX;
}

}  // namespace

void popupManager() {
    walkList(popupList, [](Marker& m) {
        ++m.age;
        m.cell = popupColour(m.age);
        return m.age > POPUP_LIFE;
    });
}

void signManager() { walkList(signList, stepSign); }

void sceneryManager() { walkList(sceneryList, stepPiece); }

}  // namespace zx
