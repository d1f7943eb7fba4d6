/*
 * Prints the unsettled absences and lateness out of a copy of the view's choices, and runs the
 * options panel that goes with them. Showing the form loads the saved options into the panel, and
 * closing it writes them back. A print or preview starts a pass that calls back for the rows with
 * the number of rows a page holds. The rows go into one row table, filled up so that a page starts
 * at each multiple of that number, and the report then reads that table row by row.
 */
#include "schoollife/followup/ImpSuivisNonRegles.h"

#include <QCheckBox>
#include <QGroupBox>
#include <array>
#include <optional>
#include <utility>

#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsImpSuivisNonRegles = "impListeSuivisNonRegles";
constexpr const char* kToutDeployerImpSuivisNonRegles = "ToutDeployerLocale";

using C = ColonneImpSuivi;
// Each set of widths adds up to 1, so a change to one column has to be made up in another.
// Landscape takes 0.01 from each of the two mode columns and gives it to the comment, and to the
// two person columns 0.005 each, from the same 0.02 plus nothing else.
constexpr std::array<ColonneImpSuiviLargeur, 12> kColonnesImpSuivisNonRegles = {{
        {C::Nom, 0.11, 0.11},
        {C::Classes, 0.07, 0.07},
        {C::DateEnvoi, 0.085, 0.085},
        {C::ModeEnvoi, 0.032, 0.022},
        {C::Lettre, 0.066, 0.066},
        {C::RespAdmEnvoi, 0.095, 0.095},
        {C::RespEleveEnvoi, 0.105, 0.11},
        {C::DateReponse, 0.085, 0.085},
        {C::ModeReponse, 0.032, 0.022},
        {C::RespAdmReponse, 0.095, 0.095},
        {C::RespEleveReponse, 0.105, 0.11},
        {C::Commentaire, 0.12, 0.13},
}};

// The form made last, not owned here; its destructor clears the pointer.
TFicheImpSuivisNonRegles* ouverteImpSuivisNonRegles = nullptr;

// The follow-up lists' criterion of a sort column, as the view sorts by it.
uint8_t CritereImpSuivisNonRegles(const std::string& nom, bool premier) {
    // Names are compared exactly; one that matches none of the three gives 0.
    if (nom == "ColNom") return kTriSuivisEleve;
    if (nom == "ColClasse") return kTriSuivisClasse;
    // The date column sorts by day as the first criterion and by full date as the second.
    if (nom == "ColDate") return premier ? kTriSuivisJour : kTriSuivisDate;
    return 0;
}

} // namespace

// ---- form ------------------------------------------------------------------------------------------

TFicheImpSuivisNonRegles::TFicheImpSuivisNonRegles(SourceImpSuivisNonRegles source, QWidget* owner)
    : TForm(owner), source_(std::move(source)) {
    setObjectName("FicheImpSuivisNonRegles");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.SansOptionsDeListe = true});
    RelierFicheImpression(this);
    GroupBoxOptions = vcl::Child<QGroupBox>(this, "GroupBoxOptions").Bounds(0, 0, 440, 46);
    GroupBoxOptions->hide();
    ToutDeployer = vcl::Child<QCheckBox>(GroupBoxOptions, "ToutDeployer").Bounds(10, 18, 420, 18);
    ToutDeployer->setChecked(true);
    ouverteImpSuivisNonRegles = this;
}

TFicheImpSuivisNonRegles::~TFicheImpSuivisNonRegles() {
    // A newer form may have taken the pointer over, and must keep it when an older one goes.
    if (ouverteImpSuivisNonRegles == this) ouverteImpSuivisNonRegles = nullptr;
}

void TFicheImpSuivisNonRegles::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpSuivisNonRegles);
    // With no saved options the actions are printed, the same default as in the constructor.
    ToutDeployer->setChecked(o ? o->LireBooleen(kToutDeployerImpSuivisNonRegles, true) : true);
    ToutDeployer->setText(AnsiToQString(TraduireCle("EcnImpAbsenceSuiviNRToutDeployer")));
    GroupBoxOptions->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionOption") + " "));
    p.AjouterControleMiseEnPage(GroupBoxOptions);
    // the panel built first: building it puts its defaults back, over settings loaded before
    OuvrirPanneauImpression(*this, p, 497, 405, TraduireCle("EcnImpListeSuivisNonReglesTitreFenetre"));
    ChargerPanneauImpression(p, kOptionsImpSuivisNonRegles);
}

void TFicheImpSuivisNonRegles::FormClose() {
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpSuivisNonRegles);
    if (!o) return;
    // Emptied before the panel writes its settings; the check box is added last, since emptying
    // any later would lose what was just saved.
    o->Vider();
    QRVCLImprimante1->SauverProprietes(o);
    o->AjouterBooleen(kToutDeployerImpSuivisNonRegles, ToutDeployer->isChecked());
}

void TFicheImpSuivisNonRegles::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, false, TraduireCle("EcnImpListeSuivisNonReglesTitrePage"));
}

void TFicheImpSuivisNonRegles::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpSuivisNonRegles::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "TAVELIN - " + TraduireCle("EcnImpListeSuivisNonReglesTitrePage");
    p.LignesFixes = 1;
    p.CleDocumentVide = "TvlRepImpressionAucuneDonneeNaEteSaisie";
    // The callback holds the local p by reference to change its message, so it must not be kept
    // beyond this call.
    p.Remplir = [this, &p](uint32_t parPage) {
        // a page that holds its titles and no row would repeat them forever: refused as too small
        if (parPage <= kTitresImpSuivisNonRegles) {
            // Returning without rows leaves the document empty, and the message for an empty
            // document becomes the one about lack of space.
            p.CleDocumentVide = p.CleEspaceInsuffisant;
            return;
        }
        ConstruireLignes(parPage);
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// ---- the rows --------------------------------------------------------------------------------------

void TFicheImpSuivisNonRegles::AjouterTitres() {
    // The rows added here must number kTitresImpSuivisNonRegles, six, because the page-size test
    // and the page-break rule count on it.
    std::string titre = TraduireCle("EcnImpListeSuivisParEleveSuivides") + " " + source_.TexteGenre + " " +
                        TraduireCle("EcnImpListeSuivisParEleveDu") + " " + DateEnTexteCourt(TDateTime(source_.Periode.Debut)) + " " +
                        TraduireCle("EcnImpListeSuivisParEleveAu") + " " + DateEnTexteCourt(TDateTime(source_.Periode.Fin));
    lignes_.AjouterTitre(kImpSuiviTitrePage, titre);
    lignes_.AjouterBlanc();
    lignes_.AjouterTitre(kImpSuiviTitreEcran, source_.TitreEcran);
    lignes_.AjouterBlanc();
    lignes_.AjouterTitre(kImpSuiviTitre1);
    lignes_.AjouterTitre(kImpSuiviTitre2);
}

void TFicheImpSuivisNonRegles::AjouterLigne(const LigneSuivi& s) {
    LigneImpSuivi& l = lignes_.Nouvelle();
    l.Genre = s.Genre;
    // NonRegle marks the item's own row; a row without it is one of the actions printed beneath
    // and takes its cells from the shared helper.
    if (!s.NonRegle) {
        RemplirActionImpSuivi(l, s);
        lignes_.Ajouter();
        return;
    }
    l.TypeLigne.Affecter(kImpSuiviFait);
    if (TTableStockage* te = UniteEleves().Table()) {
        TPositionSauvee garde(te);
        // The readers below work on the table's current record, so the pupil has to be reached
        // first. If he is not found, the row still prints, without name or classes.
        if (StockageAllerAuRecord(te, s.Eleve)) {
            std::string prenom, classes;
            LirePrenomNormaliseEleveCourant(prenom);
            // Name and first name share 26 characters: a name of 20 leaves room for the space and
            // 5 letters.
            l.Nom.Affecter((EleveCourant().Nom.Texte() + " " + prenom).substr(0, 26));
            // The classes are those of the printed period, which may be several.
            LireClassesEleveCourantEntreDates(classes, source_.Periode.Debut, source_.Periode.Fin);
            l.Classes.Affecter(classes);
        }
    }
    l.Texte.Affecter(TexteFaitImpSuivi(s, true, source_.GrandEcran));
    lignes_.Ajouter();
}

void TFicheImpSuivisNonRegles::ConstruireLignes(uint32_t parPage) {
    if (!lignes_.Existe()) return;
    const bool tout = ToutDeployer->isChecked();
    DemandeLignesSuivis demande;
    demande.Vue = kVueSuivisNonRegles;
    demande.GenreFiltre = source_.Genre;
    demande.ImpressionNonRegles = true;
    demande.ImpressionToutDeployer = tout;
    // in the view's order: its build order until both sort cursors are named
    std::optional<std::pair<uint8_t, uint8_t>> criteres;
    // With one cursor unnamed no criteria are passed at all, not even the one that is known.
    if (!source_.Tri1.empty() && !source_.Tri2.empty())
        criteres.emplace(CritereImpSuivisNonRegles(source_.Tri1, true), CritereImpSuivisNonRegles(source_.Tri2, false));
    std::vector<LigneSuivi> suivis = LignesSuivisClassesPour(demande, source_.Classes, source_.Periode, criteres);
    // an unsettled absence or lateness only, read from its own flag: a settled one never prints
    std::erase_if(suivis, [](const LigneSuivi& s) {
        // Meals go whatever kind the view had chosen, so a source limited to meals prints nothing.
        return (s.Genre != kSuiviAbsence && s.Genre != kSuiviRetard) || LigneFaitRegle(s);
    });
    // Leaving before the titles keeps the table empty, so that a page of headings alone is not
    // printed.
    if (suivis.empty()) return;
    AjouterTitres();
    for (const LigneSuivi& s : suivis) {
        // The count includes titles and blanks: with 40 rows a page, a count of 40 means the page
        // is full and the next one needs its titles first.
        if (lignes_.Nombre() % parPage == 0) AjouterTitres();
        if (s.NonRegle) {
            const uint32_t bloc = tout ? NombreSuivisFaitImpSuivi(s) : 1;
            // With 40 rows a page and 36 used, an item with 5 actions makes a block of 6 and moves
            // on: 4 blanks fill the page, the titles follow and the item is row 47.
            if (SautAvantFaitImpSuivi(lignes_.Nombre(), bloc, parPage, kTitresImpSuivisNonRegles)) {
                lignes_.CompleterPage(parPage);
                AjouterTitres();
            }
        }
        AjouterLigne(s);
    }
}

// ---- the page band ---------------------------------------------------------------------------------

void TFicheImpSuivisNonRegles::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    const double W = (QRVCLReport1.PageWidth() - QRVCLReport1.LeftMargin() - QRVCLReport1.RightMargin()) * 10;
    DefinirColonnesImpSuivis(*bande, kColonnesImpSuivisNonRegles, QRVCLReport1.PageOrientation == report::Orientation::Portrait, W, lignes_);
}

bool TFicheImpSuivisNonRegles::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpSuivisNonRegles() {
    // the print command asks the unsettled view while it is shown
    RegistreCoquille().AjouterRepondeurImpression("ImpSuivisNonRegles", LancerImpSuivisNonRegles);
}

void FinaliserImpSuivisNonRegles() {
    // Closing goes through the form pointer, which is null when no form is open.
    if (ouverteImpSuivisNonRegles) ouverteImpSuivisNonRegles->Close();
}

} // namespace tvl
