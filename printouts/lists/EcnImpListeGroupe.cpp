/*
 * Supplies the group side of a printout whose general course lies in TFicheImpListeRessource:
 * which groups to print, how many there are, their names, and the text and ink of each list cell.
 * Selection and extraction come from the request given at construction, while "Tout" is rebuilt
 * from the groups at each call. A file-level pointer follows the open form: the constructor sets
 * it, the destructor clears it, and FinaliserImpListeGroupe uses it to close the form before
 * withdrawing the launcher.
 */
#include "printouts/lists/EcnImpListeGroupe.h"

#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "people/ListeElevesTemporaire.h"
#include "people/LignesRessources.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TextesClasses.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

using namespace vcl;

namespace {

// The values are matched to the fields by position. Many neighbours are strings, so two swapped
// keys would still compile and show the wrong titles. The Cle field is also the key used to
// register and withdraw the launcher.
const DescriptionImpListeRessource kDescriptionGroupes{
    "impListeGroupe", 628, 567, "EcnImpListeGroupeTitreFenetre", "SurImpressionListeDesGroupes", "ListeDesGroupes",
    "ListeDesElevesParGroupe", "EcnImpListeGroupeLaListeDesGroupes", "EcnImpListeGroupeLaListeDesElevesParGroupe",
    "EcnImpListeGroupeListeDesGroupes", "EcnImpListeGroupeListeDesEleves", "EcnImpListeGroupeTitreDocument",
    "EcnImpCourriersEnvoyesEspaceImpressionInsuffisant", 5, 11, kListeElevesGroupes, false};

TFicheImpListeGroupe* OuverteEcnImpListeGroupe = nullptr;

} // namespace

TFicheImpListeGroupe::TFicheImpListeGroupe(QWidget* owner) : TFicheImpListeGroupe(DemandeListeGroupes(), owner) {}

TFicheImpListeGroupe::TFicheImpListeGroupe(DemandeImpListeRessource demande, QWidget* owner)
    : TFicheImpListeRessource(kDescriptionGroupes, std::move(demande), owner) {
    setObjectName("FicheImpListeGroupe");
    // The message is stored in Erreur and construction goes on to the end.
    if (SelectionRessources.Genre == kVueRessourceGroupes && GroupesCompter() == 0)
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpListeGroupe = this;
}

TFicheImpListeGroupe::~TFicheImpListeGroupe() {
    // The test matters when a second form opens before the first is destroyed: the pointer then
    // names the second, and must survive the end of the first.
    if (OuverteEcnImpListeGroupe == this) OuverteEcnImpListeGroupe = nullptr;
}

// Any choice other than "Tout" and the selection takes the shown groups. Request order is kept,
// groups whose record cannot be read are dropped, and each headcount is worked out afresh rather
// than taken from the screen.
std::vector<LigneTriRessource> TFicheImpListeGroupe::Ressources(TRessourceImpression ressource) const {
    if (ressource == TRessourceImpression::Tout) return ReconstruireTableTriGroupes(false);
    const std::vector<uint32_t>& numeros =
        ressource == TRessourceImpression::Selection ? Demande.Selection : Demande.Montrees;
    std::vector<LigneTriRessource> v;
    for (const uint32_t n : numeros)
        if (LireEnregistrement<Groupe>(n)) v.push_back({n, EffectifGroupePeriode(n)});
    return v;
}

// Builds the same list as Ressources does for "Tout" and takes its size, so the figure agrees with
// the rows, at the price of a full rebuild per call.
uint32_t TFicheImpListeGroupe::NombreTout() const { return uint32_t(ReconstruireTableTriGroupes(false).size()); }
uint32_t TFicheImpListeGroupe::NombreSelection() const { return uint32_t(Demande.Selection.size()); }
uint32_t TFicheImpListeGroupe::NombreExtraction() const { return uint32_t(Demande.Montrees.size()); }

std::string TFicheImpListeGroupe::NomRessource(uint32_t ressource) const {
    const auto r = LireEnregistrement<Groupe>(ressource);
    return r ? r->Nom.Texte() : std::string();
}

// The range must follow the cases handled in CelluleListe.
bool TFicheImpListeGroupe::ColonneListeImprimee(int code) const { return code >= 1 && code <= 4; }

// Works on the current group record, hence the saved position and the move. A closed table or an
// unreachable record gives a default cell.
CelluleImpListeRessource TFicheImpListeGroupe::CelluleListe(int code, const LigneImpListeRessource& l) const {
    CelluleImpListeRessource cellule;
    TTableStockage* t = UniteGroupes().Table();
    if (!t) return cellule;
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, l.Ressource)) return cellule;
    // A reference into the result, so the cases below fill the returned cell directly.
    std::string& texte = cellule.Texte;
    // un groupe sans élève en rouge
    cellule.Encre = l.Effectif ? clBlack : clRed;
    // The ink chosen above holds for codes 1 and 2; codes 3 and 4 replace it. A group with no
    // pupils thus shows its name and classes in red but its 0 in black.
    switch (code) {
    case 1: texte = GroupeCourant().Nom.Texte(); break;
    case 2: LireClassesGroupeCourant(AffichagePeriodes.Selection, texte); break;
    case 3:
        texte = std::to_string(l.Effectif);
        cellule.Format = DT_RIGHT | DT_VCENTER;
        cellule.Encre = clBlack;
        break;
    case 4:
        // The ink test below ignores bit 7 of the period kind: 0x80 counts as 0 and prints red,
        // 0x81 counts as 1 and prints black.
        RecupererLibelleGenrePeriodes(GroupeCourant().GenrePeriodes, texte);
        // en rouge, le groupe dont la notation n'est pas encore fixée (comparer au libellé d'une clé
        // sans texte ne l'aurait jamais marqué)
        cellule.Encre = (GroupeCourant().GenrePeriodes & 0x7F) == 0 ? clRed : clBlack;
        break;
    default: break;
    }
    return cellule;
}

bool LancerImpListeGroupe(bool requeteSeule) {
    // A mere query gets its answer before the request is read or a form created.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpListeGroupe>(DemandeListeGroupes());
}

void InitialiserImpListeGroupe() { InscrireImpressionEcran(kDescriptionGroupes.Cle, LancerImpListeGroupe); }

void FinaliserImpListeGroupe() {
    // The form is closed while its launcher is still registered.
    if (OuverteEcnImpListeGroupe) OuverteEcnImpListeGroupe->Close();
    DesinscrireImpressionEcran(kDescriptionGroupes.Cle);
}

} // namespace tvl
