// The workload's printout: the workload's rows built for each class printed over the request's period,
// their content rows turned into printed rows under the page header, due days kept with what follows
// them; the screen's own rows are not touched.
#include "homework/ImpCahierDeTexteRecapChargeTravail.h"

#include "controls/RegistreCoquille.h"
#include "homework/ChargeDeTravail.h"
#include "homework/EtatCahierDeTexte.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {

using namespace vcl;

namespace {

// The family description and the finalising call both use this one constant, so the form closed at
// the end is the one opened under this name.
constexpr const char* kNomImpCharge = "FicheImpCdTRecapitulatifChargeTravail";

// Four entries share the work-line kind, so a single work row can carry three texts and an icon.
// They use Texte3 to Texte5 because the class and day headings fill Texte1 and the subject fills
// Texte2; the text positions chosen in LignesDeLaClasse must keep matching this table.
FamilleImpRecapCdT FamilleImpCharge() {
    using enum ChampImpRecapCdT;
    return {kNomImpCharge,
            "impCahierDeTexteRecapitulatifChargeTravail",
            "EstUneClasseParPage",
            "EcnImpCdTRecapChargeTitreFenetre",
            "EcnImpCdTRecapChargeTitreDocument",
            {20, 20, 200, 500, 100, 400},
            {{kImpChargeCdTClasse, 1, Texte1, 6, false, fsBold, 1},
             {kImpChargeCdTJour, 1, Texte1, 6, true, fsBold | fsUnderline},
             {kImpChargeCdTMatiere, 2, Texte2, 6, false, fsBold},
             {kImpChargeCdTTravail, 3, Texte3, 0, false, fsBold | fsItalic},
             {kImpChargeCdTTravail, 4, Texte4, 6},
             {kImpChargeCdTTravail, 5, Icone},
             {kImpChargeCdTTravail, 6, Texte5}}};
}

std::string NomClasseImpCharge(uint32_t classe) {
    std::string nom;
    LireNomClasse(classe, nom);
    return RognerImpRecapCdT(nom);
}

} // namespace

TFicheImpCdTRecapitulatifChargeTravail::TFicheImpCdTRecapitulatifChargeTravail(QWidget* owner)
    : TFicheImpCdTRecapitulatifChargeTravail(DemandeImpRecapCdT{}, owner) {}

// The request is moved into the base class, so the body must read the Demande member and not the
// emptied parameter.
TFicheImpCdTRecapitulatifChargeTravail::TFicheImpCdTRecapitulatifChargeTravail(DemandeImpRecapCdT demande, QWidget* owner)
    : TFicheImpCdTRecapFamille(owner, FamilleImpCharge(), std::move(demande)) {
    // A second name for the base class's check box, not a second control.
    CheckBoxUnePageParClasse = CheckBoxUneParPage;
    if (Demande.Listees == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
}

TFicheImpCdTRecapitulatifChargeTravail::~TFicheImpCdTRecapitulatifChargeTravail() = default;

// Nothing is hidden or disabled here, because ClassesAImprimer has an answer for all three
// choices.
void TFicheImpCdTRecapitulatifChargeTravail::PreparerRessources(TQRVCLImprimante&) {}

void TFicheImpCdTRecapitulatifChargeTravail::DefinirRessources(TQRVCLImprimante& p) {
    p.DefinirNombreSelection(int32_t(Demande.Selection.size()), true);
    p.DefinirNombreExtraction(int32_t(Demande.Listees), true);
    p.DefinirNombreTout(int32_t(ClassesCompterExtraites()), true);
}

// The selection comes from the request as it was when the form was opened, while the two other
// lists are asked for again at each call.
std::vector<uint32_t> TFicheImpCdTRecapitulatifChargeTravail::ClassesAImprimer(TRessourceImpression ressource) const {
    switch (ressource) {
    case TRessourceImpression::Selection: return Demande.Selection;
    case TRessourceImpression::Extraction: return ClassesExtraites();
    case TRessourceImpression::Tout: return ClassesParNom();
    }
    // Reached only for a value outside the three choices; the empty list then makes
    // ConstruireLignes add no class.
    return {};
}

// The radio is read at each fill, so a new fill follows the choice made since the last one.
void TFicheImpCdTRecapitulatifChargeTravail::Remplir(uint32_t parPage) { ConstruireLignes(parPage, ClassesAImprimer(RessourceCochee(*QRVCLImprimante1))); }

// ---- the rows --------------------------------------------------------------------------------------

void TFicheImpCdTRecapitulatifChargeTravail::ConstruireLignes(uint32_t parPage, const std::vector<uint32_t>& classes) {
    // Without a row table nothing is started, and the title stays as it was.
    if (!Lignes().Existe()) return;
    const bool uneParPage = UneParPage();
    Commencer(parPage, TraduireCle("EcnImpCdTRecapChargeTitreClasses"));
    bool premiere = true;
    for (uint32_t classe : classes) {
        // the widths only count the screen's lines: the printout cuts its texts itself
        const std::vector<LigneChargeDeTravail> rangs = LignesChargeDeTravail({classe, Demande.PeriodeRecap.Dates.Debut, Demande.PeriodeRecap.Dates.Fin, {}});
        // A class without work is dropped before the title and header are touched. With classes A
        // (no rows), B and C printed one after the other, the header comes once, before B; with
        // one class a page it comes before B and again before C.
        if (rangs.empty()) continue;
        const std::string nom = NomClasseImpCharge(classe);
        // The title has to change before EnTete is called, so that the header belongs to this
        // class and not to the one before.
        if (uneParPage) Titre = TraduireCle("EcnImpCdTRecapChargeTitreClasse") + " " + nom;
        if (premiere || uneParPage) EnTete(false);
        premiere = false;
        LignesDeLaClasse(rangs, nom, uneParPage);
        if (uneParPage) CompleterPage();
        else CompleterLigne();
    }
}

// Runs through the rows once and opens a heading whenever the due day or the subject changes. Each
// level resets the one below it, so the nesting is day, then subject, then given date.
void TFicheImpCdTRecapitulatifChargeTravail::LignesDeLaClasse(const std::vector<LigneChargeDeTravail>& rangs, const std::string& nom,
                                                              bool uneParPage) {
    // With one class a page the name is already in the title, so the class heading is only needed
    // when classes follow one another.
    if (!uneParPage) {
        GarderAvecLaSuite();
        Ajouter(kImpChargeCdTClasse, {nom});
    }
    // The vector counts from zero while the family's columns count from one: l[3] and l[5] are the
    // fourth and sixth widths, declared as 500 and 400. The work lines therefore receive 500 for
    // the text alone, 900 for both columns together and 400 for the documents.
    const std::vector<double> l = Largeurs();
    // Separate flags tell whether a value has been printed yet, so a place, subject or date equal
    // to 0 is not mistaken for "none so far".
    bool avecJour = false, avecMatiere = false, avecDonne = false;
    uint32_t jour = 0, matiere = 0;
    double donne = 0;
    for (const LigneChargeDeTravail& ligne : rangs) {
        // The screen's own heading rows are skipped; the headings are worked out again from the
        // values of the content rows.
        if (ligne.EnteteJour || ligne.EnteteDonne) continue;
        // For places 5, 5, 6 with the same subject, this prints day 5 and the subject, then no
        // heading for the second row, then day 6 and the subject again.
        if (!avecJour || ligne.PlaceEcheance != jour) {
            GarderAvecLaSuite();
            Ajouter(kImpChargeCdTJour, {TitreJourCharge(ligne)});
            CompleterLigne();
            avecJour = true;
            jour = ligne.PlaceEcheance;
            avecMatiere = false;
        }
        if (!avecMatiere || ligne.Matiere != matiere) {
            PageNeuveSiBesoin();
            Ajouter(kImpChargeCdTMatiere, {{}, RognerImpRecapCdT(LireLibelleMatiere(ligne.Matiere))});
            avecMatiere = true;
            matiere = ligne.Matiere;
            // A new subject shows the given date again, even when it equals the last one printed.
            avecDonne = false;
        }
        // Two passes over the same row: the works to learn come first, then the works to do.
        for (const bool apprendre : {true, false})
            for (const TravailCharge& w : apprendre ? ligne.AApprendre : ligne.AFaire) {
                const std::vector<uint32_t>& documents = w.Documents;
                TravailImpRecapCdT t;
                t.Texte = RognerImpRecapCdT(LireLibelleTravailAFaire(w.Travail));
                t.Fichiers = LibellesDocumentsImpRecapCdT(documents, kNatureDocumentFichier);
                t.Sites = LibellesDocumentsImpRecapCdT(documents, kNatureDocumentLien);
                // The date belongs to the whole row, so among works of one row only the first one
                // printed carries it; the others leave the text empty.
                if (!avecDonne || ligne.DateDonne != donne) t.Donne = LibelleDonneLeImpRecapCdT(ligne.DateDonne);
                // given date, text and documents in the third, fourth and fifth texts; a work that
                // printed nothing does not count as the previous one
                if (AjouterTravail(kImpChargeCdTTravail, t, 2, l[3], l[3] + l[5], l[5]) == 0) continue;
                avecDonne = true;
                donne = ligne.DateDonne;
            }
    }
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpCahierDeTexteRecapChargeTravail() {
    // The print command reaches this printout through the registered name and function.
    RegistreCoquille().AjouterRepondeurImpression("ImpCahierDeTexteRecapChargeTravail", LancerImpCdTRecapitulatifChargeTravail);
}

void FinaliserImpCahierDeTexteRecapChargeTravail() {
    FermerImpRecapCdT(kNomImpCharge);
}

} // namespace tvl
