/*
 * Turns a skin number into the full set of pictures for both displays. The series and single
 * pictures have fixed lump names; the faces are looked up one by one, with FaceSuffix turning an
 * index into a name and LoadFace choosing between the skin's picture and the standard one.
 */
#include "game/ui/status_bar/pictures.h"

#include "core/text/strings.h"
#include "render/textures/skins.h"

namespace {

template <std::size_t Count>
std::array<const Picture*, Count> LoadSeries(const char* prefix, int firstNumber = 0) {
    std::array<const Picture*, Count> series;
    // LoadSeries<6>("STGNUM", 2) fills its slots with STGNUM2 to STGNUM7.
    for (int number = firstNumber; const Picture*& picture : series) {
        picture = &V_Picture(Format("%s%d", prefix, number++));
    }
    return series;
}

// What follows the three letters of the skin's prefix.
std::string FaceSuffix(int face) {
    // These two lie past the pain levels and must be caught before the division, which would make
    // level 5 of face 40.
    if (face == GodFace) return "GOD0";
    if (face == DeadFace) return "DEAD0";
    const int pain = face / FacesPerPainLevel;
    const int look = face % FacesPerPainLevel;
    // Face 13 is level 1, look 5, hence OUCH1. Looks 0 to 2 match no case and reach the last line:
    // face 10 becomes ST12.
    switch (static_cast<Expression>(look)) {
        case Expression::TurnedRight: return Format("TR%d0", pain);
        case Expression::TurnedLeft: return Format("TL%d0", pain);
        case Expression::Ouch: return Format("OUCH%d", pain);
        case Expression::EvilGrin: return Format("EVL%d", pain);
        case Expression::Rampage: return Format("KILL%d", pain);
    }
    return Format("ST%d%d", pain, look);
}

// Decided for each face separately, so a skin with only some of the faces is filled up with
// standard ones.
const Picture& LoadFace(int skin, const std::string& suffix) {
    if (skin >= 0 && skin < SkinCount() && !SkinTable[skin].Face.empty()) {
        const int lump = W_FindLumpInNamespace(SkinTable[skin].Face + suffix, SkinTable[skin].Namespace);
        if (lump != NoLump) return V_Picture(lump);
    }
    return V_Picture("STF" + suffix);
}

}  // namespace

// The result holds bare pointers, so the pictures must outlive it.
BarPictures ST_LoadPictures(int skin) {
    BarPictures pictures{
        .largeDigits = LoadSeries<10>("STTNUM"),
        .smallDigits = LoadSeries<10>("STYSNUM"),
        .missingArms = LoadSeries<ArmsCount>("STGNUM", FirstArmsNumber),
        .keys = LoadSeries<KeyIconCount>("STKEYS"),
        .percent = &V_Picture("STTPRCNT"),
        .minus = &V_Picture("STTMINUS"),
        .armsPanel = &V_Picture("STARMS"),
        .faceBackground = &V_Picture("STFBANY"),
        .bar = &V_Picture("STBAR"),
    };
    for (int face = 0; face < FacePictureCount; ++face) pictures.faces[face] = &LoadFace(skin, FaceSuffix(face));
    return pictures;
}
