// The discipline recap printout: the rows of each pupil, the form with its two constructors, the run
// and the cells.
#include "schoollife/discipline/ImpRecapPunitionSanction.h"

#include <QRadioButton>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "controls/AdministrationPourEcrans.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/discipline/LignesRecapitulatifSanctions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {

using namespace vcl;

namespace {

// The one key under which FormShow and the silent batch run load the panel's options and FormClose
// saves them; using another key in one of these places would separate what the user sets from what
// the batch prints with.
constexpr const char* kOptionsImpRecapPunitionSanction = "impRecapPunitionSanction";
constexpr uint8_t kQuatreBordsRPS = bcGauche | bcDroite | bcHaut | bcBas;
constexpr TColor kFondNombreRPS = 0xF0E1FF; // red 255, green 225, blue 240

std::string T(const char* cle) { return TraduireCle(cle); }

// The rows being made for one pupil.
struct ConstructionRPS {
    // The three references are kept without a copy, so the builder must not outlive the call that
    // makes it. `lignes` already holds the earlier pupils' rows, and the page arithmetic below
    // counts from the start of that list.
    std::vector<LigneImpRecapPunitionSanction>& lignes;
    const EleveImpRecapPunitionSanction& eleve;
    const ReglesImpRecapPunitionSanction& regles;
    // Stamped on each new row and used to choose titles and column layout. Rows made before the
    // first call to Section, such as the pupil's heading, carry this default even when sanctions
    // alone are printed.
    uint8_t section = kSectionRPSPunitions;

    // Zero means no paging: no headings are repeated, no frame is cut and no page is completed.
    uint32_t R() const { return regles.LignesParPage; }
    uint32_t Nombre() const { return uint32_t(lignes.size()); }
    // True when the rows so far exactly fill their pages: with 40 rows a page, true at 40 and 80,
    // false at 41. An empty list is excluded, since nothing has been started that could need its
    // headings again.
    bool FinDePage() const { return R() != 0 && Nombre() != 0 && Nombre() % R() == 0; }
    // The rows of the page from the last row on, that row included.
    uint32_t RestantesDepuisDerniere() const { return R() == 0 ? UINT32_MAX : R() - (Nombre() - 1) % R(); }

    // Appends a zeroed row numbered from 1. The reference returned points into the vector, so it
    // must not be used after another row is added, which may move the storage.
    LigneImpRecapPunitionSanction& Nouvelle(uint8_t type) {
        LigneImpRecapPunitionSanction l{};
        l.Numero = Nombre() + 1;
        l.TypeLigne = type;
        l.Section = section;
        lignes.push_back(l);
        return lignes.back();
    }
    void Texte(uint8_t type, const std::string& texte) { Nouvelle(type).Textes[0].Affecter(texte); }
    static std::string Suite(bool suite) { return suite ? " (" + T("TvlConstSuite") + ")" : std::string(); }

    // Takes two rows, the heading and a blank one; Reprise relies on the same pair at the top of a
    // continued page.
    void TitreEleve(bool suite) {
        Texte(kLigneRPSEleve, eleve.Entete + Suite(suite));
        Nouvelle(kLigneRPSVide);
    }
    void TitreSection(bool suite) {
        const char* cle = section == kSectionRPSPunitions ? "EcnAffRecapPunitionSanctionPunitions" : "EcnAffRecapPunitionSanctionSanctions";
        Texte(kLigneRPSSection, T(cle) + " " + regles.Periode + Suite(suite));
    }
    void TitresColonnes() {
        // The null entry leaves the title of column 5 empty: for punishments the last column's
        // title, like its text, is drawn over both last columns.
        static constexpr const char* kPunitions[kColonnesRPS] = {"TvlConstDate", "EcnAffRecapPunitionSanctionPunition", "TvlConstMotif",
                                                                  "EcnAffRecapPunitionSanctionDemandeur", "EcnAffRecapPunitionSanctionDureeHeure",
                                                                  nullptr, "EcnAffRecapPunitionSanctionTravailAFaire"};
        static constexpr const char* kSanctions[kColonnesRPS] = {"TvlConstDate", "EcnAffRecapPunitionSanctionSanction", "TvlConstMotif",
                                                                  "EcnAffRecapPunitionSanctionDecideur", "TvlConstPeriode", "TvlConstDuree",
                                                                  "EcnAffRecapPunitionSanctionCommentaire"};
        LigneImpRecapPunitionSanction& l = Nouvelle(kLigneRPSTitres);
        const auto& cles = section == kSectionRPSPunitions ? kPunitions : kSanctions;
        for (int k = 0; k < kColonnesRPS; ++k)
            if (cles[k]) l.Textes[size_t(k)].Affecter(T(cles[k]));
    }
    // The headings again at the top of a page a block goes on to.
    void Reprise() {
        // Adds four rows: pupil, blank, section and column titles. A continued page of 40 rows
        // therefore has 36 left for items. The column titles carry no "suite" mark.
        TitreEleve(true);
        TitreSection(true);
        TitresColonnes();
    }
    std::vector<std::string> Lignes(int premiere, int derniere, const std::string& texte) const {
        // Without a splitting function the text stays whole on one row. An empty result becomes
        // one empty line, so each column wrapped here has at least one entry.
        std::vector<std::string> v = regles.Decouper ? regles.Decouper(premiere, derniere, texte) : std::vector<std::string>{texte};
        if (v.empty()) v.emplace_back();
        return v;
    }
    // Wraps the texts first, then writes the item row by row, because its height is known only
    // once the tallest column is. Columns with fewer lines leave their lower cells empty.
    void Element(const ElementImpRecapPunitionSanction& e) {
        std::array<std::vector<std::string>, kColonnesRPS> colonnes;
        // The date is not wrapped: DefinirLargeurs fits its column to a full date.
        colonnes[0] = {e.Textes[0]};
        for (int k = 1; k <= 4; ++k) colonnes[size_t(k)] = Lignes(k, k, e.Textes[size_t(k)]);
        if (section == kSectionRPSPunitions) {
            // the work to do spans the two last columns
            colonnes[5] = {std::string()};
            // Wrapped over the joined width of columns 5 and 6 but stored in 6 alone, matching the
            // way DessinerTexte draws it. Wrapping on column 6 alone would break the lines too
            // early.
            colonnes[6] = Lignes(5, 6, e.Textes[6]);
        } else {
            colonnes[5] = Lignes(5, 5, e.Textes[5]);
            colonnes[6] = Lignes(6, 6, e.Textes[6]);
        }
        size_t n = 1;
        for (const auto& c : colonnes) n = std::max(n, c.size());
        // Example with 40 rows a page and an item of 6 rows starting at row 38: the first frame
        // covers min(6, 3) = 3 rows, 38 to 40. At i = 3 the page is full, so the headings take
        // rows 41 to 44 and row 45 opens a second frame of min(3, 36) = 3 rows.
        for (size_t i = 0; i < n; ++i) {
            // no item row at the top of a page without the headings that say whose and what it is
            const bool reprise = FinDePage();
            // Must come before the item's row is created: the headings go above it, and adding
            // rows afterwards could invalidate the reference `l`.
            if (reprise) Reprise();
            LigneImpRecapPunitionSanction& l = Nouvelle(kLigneRPSElement);
            for (size_t k = 0; k < colonnes.size(); ++k)
                if (i < colonnes[k].size()) l.Textes[k].Affecter(colonnes[k][i]);
            // a frame never runs past the page's last row
            if (i == 0 || reprise) l.HauteurCadre = int32_t(std::min<uint32_t>(uint32_t(n - i), RestantesDepuisDerniere()));
        }
    }
    // `section` is set before anything is written, since the titles, the column layout and the
    // stamp on the rows all read it.
    void Section(uint8_t s, const std::vector<ElementImpRecapPunitionSanction>& elements) {
        section = s;
        TitreSection(false);
        // An empty kind prints its title and one sentence, with neither column titles nor a count.
        if (elements.empty()) {
            Texte(kLigneRPSAucun, T(s == kSectionRPSPunitions ? "EcnImpRecapPunitionSanctionAucunePunition" : "EcnImpRecapPunitionSanctionAucuneSanction"));
            return;
        }
        TitresColonnes();
        for (const ElementImpRecapPunitionSanction& e : elements) Element(e);
        // The count is that of the items, not of the rows they wrap over.
        Texte(kLigneRPSNombre, T(s == kSectionRPSPunitions ? "EcnImpRecapPunitionSanctionNombrePunitions" : "EcnImpRecapPunitionSanctionNombreSanctions") +
                                   " : " + std::to_string(elements.size()));
    }
    // Adds blank rows up to the next multiple of the page size: 45 rows at 40 a page become 80. A
    // list already on a page boundary gets none, so no blank page appears between pupils.
    void CompleterPage() {
        while (R() != 0 && Nombre() % R() != 0) Nouvelle(kLigneRPSVide);
    }
};

std::string TexteAnneeScolaireRPS() {
    // The year is that of the calendar's first day: a first day in September 2026 gives
    // "2026/2027".
    const int annee = std::atoi(FormaterDateHeure("yyyy", LireCalendrier().PremierJour).c_str());
    return T("EcnImpRessourceProfesseurIdentANNEESCOLAIRE") + " : " + std::to_string(annee) + "/" + std::to_string(annee + 1);
}

} // namespace

void AjouterEleveImpRecapPunitionSanction(std::vector<LigneImpRecapPunitionSanction>& lignes,
                                          const EleveImpRecapPunitionSanction& eleve, const ReglesImpRecapPunitionSanction& regles) {
    ConstructionRPS k{lignes, eleve, regles};
    k.TitreEleve(false);
    // Testing for "not sanctions alone" lets the value for both kinds pass here and in the
    // matching test below, so punishments come first and sanctions second.
    if (regles.Genre != kRecapSanctionsSeules) k.Section(kSectionRPSPunitions, eleve.Punitions);
    if (regles.Genre == kRecapPunitionsEtSanctions) {
        // Two blank rows part the sections, and are added only when both are printed.
        k.Nouvelle(kLigneRPSVide);
        k.Nouvelle(kLigneRPSVide);
    }
    if (regles.Genre != kRecapPunitionsSeules) k.Section(kSectionRPSSanctions, eleve.Sanctions);
    // each pupil starts on a page of his own
    k.CompleterPage();
}

// A value above the last kind is read as both kinds. A user holding a single right then gets that
// kind whatever was asked: sanctions alone, asked with the right to punishments only, becomes
// punishments alone.
uint8_t GenreImpRecapPunitionSanction(uint8_t genre, bool droitPunitions, bool droitSanctions) {
    if (genre > kRecapSanctionsSeules) genre = kRecapPunitionsEtSanctions;
    if (droitPunitions && droitSanctions) return genre;
    if (droitPunitions) return kRecapPunitionsSeules;
    if (droitSanctions) return kRecapSanctionsSeules;
    return genre;
}

DemandeImpRecapPunitionSanction DemandeImpRecapPunitionSanctionSansEcran(const ElevesLotImpression& eleves) {
    DemandeImpRecapPunitionSanction d;
    d.Selection = eleves.Selection;
    d.Extraction = eleves.Extraction;
    d.Genre = GenreImpRecapPunitionSanction(GenreRecapitulatifSanctions, AdministrationEcrans.AutoriseAccesPunition(),
                                            AdministrationEcrans.AutoriseAccesSanction());
    // the order of the recap view's lists when it is shown, else the date
    d.TriPunitions = d.TriSanctions = 1;
    // Entry 0 is the punishments' sort column and entry 1 the sanctions'. RetablirVue is left
    // empty in this request, so Imprimer has no callback to run at its end.
    if (TrisRecapitulatifAffiche) {
        d.TriPunitions = (*TrisRecapitulatifAffiche)[0];
        d.TriSanctions = (*TrisRecapitulatifAffiche)[1];
    }
    return d;
}

std::string TextePeriodeImpRecapPunitionSanction() {
    double debut = 0, fin = 0;
    LirePeriodeRecapitulatifSanctions(debut, fin);
    return T("TvlConstDu") + " " + DateEnTexteCourt(TDateTime(debut)) + " " + T("TvlConstAu") + " " + DateEnTexteCourt(TDateTime(fin));
}

bool LireEleveImpRecapPunitionSanction(uint32_t eleve, const DemandeImpRecapPunitionSanction& demande,
                                       EleveImpRecapPunitionSanction& resultat) {
    // Cleared before any test, so a false return leaves an empty part and not the previous
    // pupil's.
    resultat = {};
    if (!eleve || !LireEnregistrement<Eleve>(eleve)) return false;
    double debut = 0, fin = 0;
    LirePeriodeRecapitulatifSanctions(debut, fin);
    std::string nom, classe;
    LireNomPrenomEleve(eleve, nom);
    // The class is looked up over the recap's period, not as of today. When none is found the name
    // stays empty and the heading ends after "Classe : ".
    if (const uint32_t c = LireClasseEleveEntreDates(eleve, debut, fin)) LireNomClasse(c, classe);
    resultat.Entete = nom + " - " + T("TvlConstClasse") + " : " + classe;
    const bool punitions = demande.Genre != kRecapSanctionsSeules, sanctions = demande.Genre != kRecapPunitionsSeules;
    // Fills the recap's shared rows with this one pupil. The sorts, the counts and the reads by
    // position below work on these rows, so the order of these steps matters.
    RecapitulatifSanctionsRemplirEleves({eleve}, punitions, sanctions);
    if (punitions) RecapitulatifSanctionsTrierPunitions(demande.TriPunitions);
    if (sanctions) RecapitulatifSanctionsTrierSanctions(demande.TriSanctions);
    const uint32_t P = RecapitulatifSanctionsNombrePunitions(), S = RecapitulatifSanctionsNombreSanctions();
    // Positions run from 1 through the punishments, then through the sanctions: with P = 3 and S =
    // 2, positions 1 to 3 are punishments, 4 and 5 sanctions.
    for (uint32_t position = 1; position <= P + S; ++position) {
        const std::optional<LigneRecapitulatifSanctions> l = LigneRecapitulatifSanctionsALaPosition(position);
        if (!l) continue;
        const bool punition = position <= P;
        ElementImpRecapPunitionSanction e;
        // a punishment's sixth cell is its work to do, printed in the last column
        for (int k = 0; k < kColonnesRPS; ++k) {
            // Maps a printed column to a recap cell. Sanctions take cells 1 to 7 in order.
            // Punishments take 1 to 5 for columns 0 to 4, none for column 5 (0 means leave it
            // empty) and 6 for column 6.
            const int cellule = punition && k == 6 ? 6 : punition && k == 5 ? 0 : k + 1;
            if (cellule) e.Textes[size_t(k)] = RecapitulatifSanctionsTexteCellule(*l, punition, cellule);
        }
        (punition ? resultat.Punitions : resultat.Sanctions).push_back(std::move(e));
    }
    // Released once the texts are held as strings in `resultat`, and before the next pupil fills
    // the table again.
    RecapitulatifSanctionsLibererTable();
    return true;
}

// ---- the form ----------------------------------------------------------------------------------

TFicheImpRecapPunitionSanction::TFicheImpRecapPunitionSanction(DemandeImpRecapPunitionSanction demande, QWidget* owner)
    : TForm(owner), demande_(std::move(demande)) {
    Construire();
    // The extraction alone decides: an empty selection is no error, as FormShow then checks the
    // extraction instead.
    if (demande_.Extraction.empty()) Erreur = T("TvlRepImpressionAucuneDonneeNaEteSaisie");
}

TFicheImpRecapPunitionSanction::TFicheImpRecapPunitionSanction(QWidget* owner, uint8_t mode, std::function<ElevesLotImpression()> lot)
    : TForm(owner), lot_(std::move(lot)), mode_(mode) {
    Construire();
    // Follows Construire, which creates the panel. The panel and the report each keep the mode, so
    // both must be told.
    QRVCLImprimante1->DefinirModeImpression(mode);
    QRVCLReport1.ModeImpression = mode;
    ImprimerSelection = true;
    // Without a `lot` function the request has empty lists. This first request is replaced by a
    // new one at each showing and each run when `lot` exists.
    demande_ = DemandeImpRecapPunitionSanctionSansEcran(lot_ ? lot_() : ElevesLotImpression{});
}

TFicheImpRecapPunitionSanction::~TFicheImpRecapPunitionSanction() = default;

void TFicheImpRecapPunitionSanction::Construire() {
    setObjectName("FicheImpRecapPunitionSanction");
    // One fixed row heads the page; DessinerDate uses it to place the school year. Imprimer gives
    // the same number to the run.
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Nom = "QRVCLImprimante", .Ressources = true});
    RelierFicheImpression(this);
}

void TFicheImpRecapPunitionSanction::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    OuvrirPanneauImpression(*this, p, 496, mode_ == 1 ? 409 - 125 : 409, T("EcnImpRecapPunitionSanctionTitreFenetre"));
    // Loaded before the choice of pupils is set, so that the radios checked below have the last
    // word.
    ChargerPanneauImpression(p, kOptionsImpRecapPunitionSanction);
    // The batch reads its pupils again and checks the radio ImprimerSelection calls for; the
    // labels, counts and fallback below belong to the print command's form.
    if (mode_ != 0) {
        if (lot_) demande_ = DemandeImpRecapPunitionSanctionSansEcran(lot_());
        p.CocherRessourceSelection(ImprimerSelection);
        p.CocherRessourceExtraction(!ImprimerSelection);
        return;
    }
    p.AfficherRessourceTout(false);
    // The "all" choice has just been hidden, so if it is still the checked one the extraction
    // takes its place.
    if (p.RessourceTout()) p.CocherRessourceExtraction(true);
    p.DefinirLibelleSelection(T("TvlRepImpressionElevesSelectionnes"));
    p.DefinirLibelleExtraction(T("TvlRepImpressionLesElevesDesClasseSelectionnees"));
    if (p.RadioSelection && p.RadioExtraction) {
        // The selection radio is set to a width of 190 and the extraction one placed from 200 to
        // 465, to leave room for their labels within the form's 496.
        const QRect s = p.RadioSelection->geometry();
        p.RadioSelection->setGeometry(s.x(), s.y(), 190, s.height());
        p.RadioExtraction->setGeometry(200, p.RadioExtraction->y(), 265, p.RadioExtraction->height());
    }
    p.DefinirNombreSelection(int32_t(demande_.Selection.size()), true);
    p.DefinirNombreExtraction(int32_t(demande_.Extraction.size()), true);
    if (demande_.Selection.empty()) p.CocherRessourceExtraction(true);
}

void TFicheImpRecapPunitionSanction::FormClose() {
    // Options are saved only from a panel that reports itself ready.
    if (QRVCLImprimante1->Pret()) SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpRecapPunitionSanction);
}

void TFicheImpRecapPunitionSanction::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, T("EcnImpRecapPunitionSanctionTitrePage"));
}

void TFicheImpRecapPunitionSanction::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

std::vector<uint32_t> TFicheImpRecapPunitionSanction::ElevesAImprimer() const {
    // A pupil given to Imprimer takes precedence over both lists and the radios.
    if (eleve_) return {eleve_};
    return QRVCLImprimante1->RessourceSelection() ? demande_.Selection : demande_.Extraction;
}

// The text is wrapped to the columns taken together: 5 to 6 sets bits 5 and 6. The widths come
// from `formateur_`, so DefinirLargeurs must have run for the current page.
std::vector<std::string> TFicheImpRecapPunitionSanction::Decouper(int premiere, int derniere, const std::string& texte) {
    TEnsembleColonnes colonnes;
    for (int k = premiere; k <= derniere; ++k) colonnes.set(size_t(k));
    std::vector<std::string> lignes;
    formateur_.DecouperTexte(colonnes, texte, " ", true, lignes);
    // An empty text still yields one line.
    if (lignes.empty()) lignes.emplace_back();
    return lignes;
}

// The date and duration columns are fitted to sample texts, four columns take a seventh of the
// body each, and the last gets the rest. With a body of 700, and 60 and 50 measured for the fitted
// ones, it gets 700 - 400 - 110 = 190, and never less than 0.
void TFicheImpRecapPunitionSanction::DefinirLargeurs() {
    const double W = QRVCLReport1.LargeurCorps;
    formateur_.Initialiser(kColonnesRPS, QRVCLReport1.Font, W);
    formateur_.AjusterLargeurAuTexte(0, "99/99/9999");
    for (uint32_t k = 1; k <= 4; ++k) formateur_.DefinirLargeur(k, W / 7);
    formateur_.AjusterLargeurAuTexte(5, "X semaines");
    double autres = 0;
    for (uint32_t k = 0; k <= 5; ++k) autres += formateur_.Largeur(k);
    formateur_.DefinirLargeur(6, std::max(0.0, W - autres));
    // Kept for QRVCLReport1DefinirColonne, so the columns drawn have the widths the texts were
    // wrapped to.
    for (uint32_t k = 0; k < uint32_t(kColonnesRPS); ++k) largeurs_[k] = formateur_.Largeur(k);
}

bool TFicheImpRecapPunitionSanction::Imprimer(uint32_t bouton, uint32_t eleve) {
    // Stored on each run, zero included, so that a run for the whole list does not keep the pupil
    // of the run before.
    eleve_ = eleve;
    TQRVCLImprimante& p = *QRVCLImprimante1;
    if (mode_ != 0) {
        // the batch's pupils as they are chosen now, not when the form was made
        if (lot_) demande_ = DemandeImpRecapPunitionSanctionSansEcran(lot_());
        // The silent mode takes the saved options here; the list to print is set just after, so
        // ImprimerSelection decides it.
        if (mode_ == 2) ChargerReglagesLotSilencieux(p, kOptionsImpRecapPunitionSanction);
        p.SetRessourceSelection(ImprimerSelection);
        p.SetRessourceExtraction(!ImprimerSelection);
    }
    // Closing leaves before the shared rows are touched, so there is nothing to give back.
    if (bouton == 3) {
        Close();
        return false;
    }
    // the recap's shared rows were the printout's: the screen gets its own back on every path
    struct Retour {
        // Refers to the function inside `demande_`, which must therefore not be replaced between
        // here and the end of the run; the batch's refresh is done above.
        const std::function<void()>& f;
        // Runs on return and on exception alike. Declared before `garde`, it is destroyed after
        // it, so the screen's own callback comes last.
        ~Retour() {
            if (f) f();
        }
    } retour{demande_.RetablirVue};
    // and its rows kept, for a screen the request does not know (the batch's)
    TGardeLignesRecapitulatifSanctions garde;
    PassageImpression passage;
    passage.TitreDocument = "Tavelin - " + T("EcnAffRecapitulatifPunitionSanctionRecapDesSanctions");
    if (eleve) {
        std::string nom;
        LireNomPrenomEleve(eleve, nom);
        passage.TitreDocument += " - " + nom;
    }
    passage.LignesFixes = 1;
    passage.SansPatience = eleve != 0;
    // the pupils read before the wait window, which disables the panel; the list printed is the
    // list counted
    const std::vector<uint32_t> eleves = ElevesAImprimer();
    // The filling function captures this copy and `eleves` by reference: both are locals, so it
    // may be called only while Imprimer is running.
    const DemandeImpRecapPunitionSanction demande = demande_;
    // Receives the rows a page holds, which the page breaks depend on. Widths are set first
    // because the splitting measures with them, and the list is cleared so that another call
    // starts afresh.
    passage.Remplir = [&](uint32_t parPage) {
        DefinirLargeurs();
        ReglesImpRecapPunitionSanction regles;
        regles.LignesParPage = parPage;
        regles.Genre = demande.Genre;
        regles.Periode = TextePeriodeImpRecapPunitionSanction();
        regles.Decouper = [this](int premiere, int derniere, const std::string& texte) { return Decouper(premiere, derniere, texte); };
        construites_.clear();
        for (const uint32_t e : eleves) {
            EleveImpRecapPunitionSanction x;
            // a pupil removed meanwhile has no page
            if (!LireEleveImpRecapPunitionSanction(e, demande, x)) continue;
            AjouterEleveImpRecapPunitionSanction(construites_, x, regles);
        }
        // Hands the finished rows to the source QRVCLReport1Lire reads from, while `construites_`
        // serves Lignes().
        lignes_.Verser(construites_);
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, bouton == 1, lignes_, passage);
    SignalerEspaceInsuffisantLot(mode_, DernierPassage, passage.CleEspaceInsuffisant);
    return DernierPassage.Pages > 0;
}

// ---- the page band -------------------------------------------------------------------------------

void TFicheImpRecapPunitionSanction::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // The old columns are freed before new ones are added, otherwise they would pile up each time
    // the band is defined.
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    // Column 0 has its own drawing function, since it also draws the school year and the rows that
    // span the whole width.
    bande->AjouterColonne(0, 255, largeurs_[0] * 10,
                          [this](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) { DessinerDate(b, ligne, etat, c, rect); });
    // Columns 1 to 6 share one function and are told apart by the index registered with them,
    // which is also their index in Textes.
    for (int k = 1; k < kColonnesRPS; ++k)
        bande->AjouterColonneIndicee(
            0, 255, largeurs_[size_t(k)] * 10,
            [this](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect, int32_t indice) {
                DessinerTexte(b, ligne, etat, c, rect, indice);
            },
            k);
}

bool TFicheImpRecapPunitionSanction::QRVCLReport1Lire(uint32_t ligne) {
    // Makes row `ligne` the current one; both drawing functions then take their texts from it.
    lignes_.Lire(ligne);
    return false;
}

namespace {

// The frame of an item's block, from this row down over its height.
void CadreRPS(const TQRVCLBande& b, TCanvas& c, TRect r, int32_t ligne, int32_t hauteur) {
    // Rows inside a block carry 0 and draw no frame; the block's first row on the page draws it
    // for them all.
    if (hauteur <= 0) return;
    // The last row is included: a height of 3 from row 5 covers rows 5 to 7.
    b.CalculerPositionLignes(r, ligne, ligne + hauteur - 1);
    TQRVCLBande::TracerBordsCellule(c, r, kQuatreBordsRPS, clBlack);
}

} // namespace

void TFicheImpRecapPunitionSanction::DessinerDate(TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    const auto largeurEntiere = [&] {
        TRect r = rect;
        // The band counts columns from 1 whereas Textes counts from 0, so 1 to kColonnesRPS is the
        // whole width.
        b.CalculerPositionColonnes(r, 1, kColonnesRPS);
        return r;
    };
    if (etat.LigneTitre) {
        if (ligne != 0) return;
        // the school year, from a row and a half above the fixed row to its bottom
        TRect r = largeurEntiere();
        // Only the top moves: a row 20 high is extended upwards by 30.
        r.Top -= r.Height() * 3 / 2;
        b.DessinerCellule(c, r, TexteAnneeScolaireRPS(), DT_CENTER | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpRecapPunitionSanction& l = lignes_.Courante();
    const std::string texte = l.Textes[0].Texte();
    // Blank rows fall to the default and draw nothing. Column titles and item rows keep to the
    // date's cell; the other kinds spread their single text over all the columns.
    switch (l.TypeLigne) {
    case kLigneRPSEleve: return b.DessinerCellule(c, largeurEntiere(), texte, DT_LEFT | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
    case kLigneRPSSection: return b.DessinerCellule(c, largeurEntiere(), texte, DT_LEFT | DT_VCENTER, 0, clWhite, fsItalic, clBlack, true);
    case kLigneRPSAucun: return b.DessinerCellule(c, largeurEntiere(), texte, DT_LEFT | DT_VCENTER, 0, clWhite, 0, clBlack, true);
    case kLigneRPSTitres: return b.DessinerCellule(c, rect, texte, DT_CENTER | DT_VCENTER, kQuatreBordsRPS, clSilver, fsBold, clBlack, true);
    case kLigneRPSElement:
        b.DessinerCellule(c, rect, texte, DT_LEFT | DT_VCENTER, 0, clWhite, 0, clBlack, true);
        return CadreRPS(b, c, rect, ligne, l.HauteurCadre);
    case kLigneRPSNombre:
        return b.DessinerCellule(c, largeurEntiere(), texte, DT_LEFT | DT_VCENTER, kQuatreBordsRPS, kFondNombreRPS, fsBold, clBlack, true);
    default: return;
    }
}

void TFicheImpRecapPunitionSanction::DessinerTexte(TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect,
                                                   int32_t colonne) {
    if (etat.LigneTitre || !etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpRecapPunitionSanction& l = lignes_.Courante();
    // The remaining kinds are drawn whole by column 0, so drawing here would paint over their
    // text.
    if (l.TypeLigne != kLigneRPSTitres && l.TypeLigne != kLigneRPSElement) return;
    if (colonne < 1 || colonne >= kColonnesRPS) return;
    TRect r = rect;
    if (l.Section == kSectionRPSPunitions) {
        // the work to do is drawn over the two last columns by the last one
        if (colonne == 5) return;
        // Columns 6 and 7 in the band's count from 1 are indices 5 and 6 here.
        if (colonne == 6) b.CalculerPositionColonnes(r, 6, 7);
    }
    const std::string texte = l.Textes[size_t(colonne)].Texte();
    if (l.TypeLigne == kLigneRPSTitres) {
        b.DessinerCellule(c, r, texte, DT_CENTER | DT_VCENTER, kQuatreBordsRPS, clSilver, fsBold, clBlack, true);
        return;
    }
    b.DessinerCellule(c, r, texte, DT_LEFT | DT_VCENTER, 0, clWhite, 0, clBlack, true);
    // Framing `r` rather than `rect` puts one frame around the two joined columns of a
    // punishment's work.
    CadreRPS(b, c, r, ligne, l.HauteurCadre);
}

} // namespace tvl
