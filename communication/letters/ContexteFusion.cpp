/*
 * Names the 84 block fields of a letter and manages the sets of events that a merge context
 * carries. The context owns nine sets: copying duplicates them and destruction frees them, while
 * the other set pointers are only borrowed. For each repeat of a block, the caller first makes
 * element n of a kind current through one of the two positioning functions, then reads the fields
 * with DonnerValeurSousRubrique. That last call takes no element into account itself, so the order
 * of the two calls matters.
 */
#include "communication/letters/ContexteFusion.h"

#include <array>
#include <optional>

#include "platform/vcl/Graphics.h"
#include "tables/viescolaire/ElementsBlocsCourrier.h"

namespace tvl {

namespace {

// A name's position is its field number: the dialog's ranges and TexteSousRubriqueCourrier both
// use it, so an insertion in the middle would shift the fields after it. The spelling, case
// included, also ends up in the «name» tokens and the label keys.
constexpr std::array<const char*, 84> kSousRubriques = {
    "DebutAbsence", "FinAbsence", "MotifAbsence", "Recevabilite", "HeuresDeCours", "DemiJourneeAbsence",
    "DateDernierCourrier", "DatesCourriers", "DetailsMatieresManquees", "DateRetard", "MotifRetard", "DureeRetard",
    "DateNotifRetenue", "FonctionDemandeurRetenue", "CivDemandeurRetenue", "NomDemandeurRetenue", "MotifRetenue",
    "circonstanceRetenue", "DureeRetenue", "DateProgRetenue", "HeureProgRetenue", "TravailAFaireRetenue",
    "DateRealisationRetenue", "CommentaireRetenue", "FonctionSurveillantRet", "CivSurveillantRetenue",
    "NomSurveillantRetenue", "SalleRetenue", "DateNotifExcl", "FonctionDemandeurExcl", "CivDemandeurExcl",
    "NomDemandeurExcl", "HeureExcl", "DureeExcl", "MatiereExcl", "MotifExcl", "CirconstanceExcl",
    "TravailAFaireExcl", "DateNotifTIG", "FonctionDemandeurTIG", "CivDemandeurTIG", "NomDemandeurTIG", "DureeTIG",
    "MotifTIG", "CirconstanceTIG", "TravailAFaireTIG", "DateProgTIG", "HeureProgTIG", "CivSurveillantTIG",
    "FonctionSurveillantTIG", "NomSurveillantTIG", "SalleTIG", "DateRealisationTIG", "CommentaireTIG",
    "DateNotifDevSupp", "FonctionDemandeurDevSupp", "CivDemandeurDevSupp", "NomDemandeurDevSupp", "MotifDevSupp",
    "CirconstanceDevSupp", "DateProgDevSupp", "TravailAFaireDevSupp", "DateRealisationDevSupp",
    "CommentairedevSupp", "DateNotifAutrePun", "FonctionDemandeurAutPun", "CivDemandeurAutrePun",
    "NomDemandeurAutrePun", "MotifAutrePun", "CirconstanceAutrePun", "DateProgAutrePun", "TravailAFaireAutrePun",
    "DateRealisationAutrePun", "CommentaireAutrePun", "DateNotifSanction", "DatesDynamiquesSanction",
    "DateDebutSanction", "DateFinSanction", "DureeSanction", "FonctionDecideurSanction", "CivDecideurSanction",
    "NomDecideurSanction", "MotifSanction", "CommentaireSanction",
};

// The context's owned sets, in field order.
template <class C>
auto EnsemblesPossedes(C& c) {
    // A set added to the context must be listed here, or it would be neither copied nor freed.
    // With a const context the pointers are const too, so one template serves both source and
    // target.
    return std::array{&c.Absences, &c.AbsencesRepas, &c.Retards, &c.Exclusions, &c.Retenues,
                      &c.TravauxInteretGeneral, &c.DevoirsSupplementaires, &c.AutresPunitions, &c.Sanctions};
}

// Expects a target whose own sets are empty or already freed. The borrowed pointers are copied as
// addresses, so both contexts then refer to the same outside sets.
void CopierChamps(const TContexteFusion& source, TContexteFusion& cible) {
    cible.NumeroDestinataire = source.NumeroDestinataire;
    cible.NombreCourriers = source.NombreCourriers;
    cible.EnsembleTransmis = source.EnsembleTransmis;
    cible.Drapeau1 = source.Drapeau1;
    cible.Drapeau2 = source.Drapeau2;
    cible.RetardsAppelant = source.RetardsAppelant;
    cible.AbsencesAppelant = source.AbsencesAppelant;
    cible.AbsencesRepasAppelant = source.AbsencesRepasAppelant;
    cible.Reserve1 = source.Reserve1;
    cible.Reserve2 = source.Reserve2;
    cible.Reserve3 = source.Reserve3;
    cible.EleveMaitreDeStage = source.EleveMaitreDeStage;
    const auto de = EnsemblesPossedes(source);
    const auto vers = EnsemblesPossedes(cible);
    // Both arrays come from the same template, so index i names the same field on each side.
    for (size_t i = 0; i < de.size(); ++i) LongSetCopier(*de[i], *vers[i]);
}

void LibererEnsembles(TContexteFusion& c) {
    for (LongSet* e : EnsemblesPossedes(c)) LongSetLiberer(*e);
}

// Element n of a set, when n is within its count.
std::optional<uint32_t> Element(const LongSet* ensemble, int n) {
    // n is tested below 1 before the cast, since -1 would turn into 4294967295. With a count of 3,
    // n = 3 gives the last element and n = 4 gives nothing.
    if (!ensemble || n < 1 || uint32_t(n) > ensemble->Nombre || !ensemble->Valeurs) return std::nullopt;
    return (*ensemble)[uint32_t(n)];
}

bool Positionner(int n, const TContexteFusion& contexte, int genre) {
    const std::optional<uint32_t> valeur = Element(contexte.EnsembleDuBloc(genre), n);
    // The table is moved only when the element exists; an unknown kind arrives here as a null set
    // and answers false.
    return valeur && AllerElementBlocCourrier(genre, *valeur);
}

} // namespace

TContexteFusion::TContexteFusion() = default;

TContexteFusion::~TContexteFusion() { LibererEnsembles(*this); }

// The in-class initialisers have already left the sets empty, so there is nothing to free before
// copying.
TContexteFusion::TContexteFusion(const TContexteFusion& autre) { CopierChamps(autre, *this); }

TContexteFusion& TContexteFusion::operator=(const TContexteFusion& autre) {
    // Without this test, self-assignment would free the sets it is about to copy.
    if (this == &autre) return *this;
    LibererEnsembles(*this);
    CopierChamps(autre, *this);
    return *this;
}

// AbsencesRepas has no block kind, so no value of genre leads to it. A negative kind gives nullptr
// as well.
const LongSet* TContexteFusion::EnsembleDuBloc(int genre) const {
    switch (genre) {
    case BlocAbsences: return &Absences;
    case BlocRetards: return &Retards;
    case BlocExclusions: return &Exclusions;
    case BlocRetenues: return &Retenues;
    case BlocTravauxInteretGeneral: return &TravauxInteretGeneral;
    case BlocDevoirsSupplementaires: return &DevoirsSupplementaires;
    case BlocAutresPunitions: return &AutresPunitions;
    case BlocSanctions: return &Sanctions;
    default: return nullptr;
    }
}

std::span<const char* const> SousRubriques() { return kSousRubriques; }

bool PositionnerElementBloc(int n, const TContexteFusion& contexte, int genre) {
    if (genre < 0 || genre >= kNombreGenresBlocs) return false;
    return Positionner(n, contexte, genre);
}

bool PositionnerElementBlocMaitreDeStage(int n, const TContexteFusion& contexte, int genre) {
    if (genre != BlocAbsences && genre != BlocRetards) return false;
    return Positionner(n, contexte, genre);
}

QString DonnerValeurSousRubrique(int champ, int, const TContexteFusion& contexte) {
    // 83 is the last index of the 84 names; the unnamed parameter is the element number, which
    // plays no part here.
    if (champ < 0 || champ > 83) return {};
    return vcl::AnsiToQString(TexteSousRubriqueCourrier(champ, uint32_t(contexte.NumeroDestinataire)));
}

} // namespace tvl
