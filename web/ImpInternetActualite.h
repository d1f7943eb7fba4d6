#pragma once
// The news item printout's page: five character styles kept in the printout's options, the text cut
// into lines character by character, and the page drawn from the top (title, body, signatories,
// question, then the answer area: circles, the list's choices over columns, or dotted lines). Its
// window is FicheImpInternetActualite.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/Graphics.h"
#include "tables/web/LectureInformationsDiverses.h"

namespace tvl {

class TProprietes;

enum : size_t {
    kStyleImpInfoTitre = 0,
    kStyleImpInfoCorps = 1,
    kStyleImpInfoSignataires = 2,
    kStyleImpInfoTitreReponse = 3,
    kStyleImpInfoTexteReponse = 4,
    kNombreStylesImpInfo = 5,
};
constexpr size_t kLongueurPoliceImpInfo = 32;
// Style bits and alignments.
constexpr uint8_t kGrasImpInfo = 1, kItaliqueImpInfo = 2, kSouligneImpInfo = 4;
constexpr uint8_t kAGaucheImpInfo = 0, kADroiteImpInfo = 1, kCentreImpInfo = 2;

struct TStyleImpInformation {
    std::string Police;
    int32_t Taille = 10;
    vcl::TColor Couleur = vcl::clBlack;
    uint8_t Style = 0;
    uint8_t Alignement = kAGaucheImpInfo;
    bool operator==(const TStyleImpInformation&) const = default;
};
using StylesImpInformation = std::array<TStyleImpInformation, kNombreStylesImpInfo>;

StylesImpInformation StylesImpInformationParDefaut();
// The keys of the names shown in the style combo, in the styles' order.
const std::array<const char*, kNombreStylesImpInfo>& NomsStylesImpInformation();

// Each style as a sub-tree "0" to "4" of the tree, added to what it holds.
void AjouterStylesImpInformation(TProprietes& arbre, const StylesImpInformation& styles);
// The five styles of the tree; EExceptionProprieteInexistante when one of their values is missing.
StylesImpInformation LireStylesImpInformation(const TProprietes& arbre);

// The lines of the text for that usable width (pixels), measured by `largeur`.
std::vector<std::string> CouperTexteRenvoiLignes(const std::string& texte, int32_t largeurUtile,
                                                 const std::function<int32_t(std::string_view)>& largeur);
// The text written in lines one text height apart from the rectangle's top, in the canvas's font,
// cut to the rectangle's width less one "M"; the top is then moved three text heights below the last
// line (by three text heights for an empty text).
void EcrireTexteRenvoiLignes(vcl::TCanvas& c, vcl::TRect& rect, const std::string& texte, uint8_t alignement);

// Where the answer area's marks went, for the tests.
struct DispositionImpInformation {
    std::vector<vcl::TRect> Cases;  // one per circle or square drawn, in order
    int32_t Colonnes = 0;           // columns of the list's choices used
    int32_t HautReponse = 0;        // the top of the answer area
};

// The item over the page's rectangle, filled white first. In black and white every colour but black
// and greys is written black.
DispositionImpInformation DessinerPageImpInformation(vcl::TCanvas& c, const vcl::TRect& page, const InformationDiverseLue& info,
                                                     const StylesImpInformation& styles, bool couleur);

// The empty circle of the yes/no answers and of a single-choice list, a resource of the program.
constexpr char kImageRondVide[] = "RONDVIDE";
void InscrireImageRondVide();

} // namespace tvl
