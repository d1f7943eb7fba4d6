/*
 * Lays a pupils-by-days table out as numbered rows, then draws those rows cell by cell on a grid
 * of 33 columns. `Imprimer` starts the pass: its callback runs `RemplissageRecapTableau` with the
 * page's row count and stores the rows in `lignes_`, from which `QRVCLReport1Lire` reads and
 * `Dessiner` draws. The filler and the drawer share a convention: a row's kind is a string, a
 * merged cell is described by its first row, and the spacers after it are left blank so that it
 * can spread over them. The row order in the filler and the row and column spans in `Dessiner`
 * must therefore change together.
 */
#include "schoollife/recap/ImpRecapTableauAbsRet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <algorithm>

#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

namespace {

// Key under which the panel's options are both loaded in `FormShow` and saved in `FormClose`; the
// two must use the same one.
constexpr const char* kOptionsImpRecapTableau = "impRecapTableauAbsRet";
constexpr TColor kFondCompteRecapTableau = 0xF0E1FF; // red FF, green E1, blue F0
constexpr TColor kVertClairRecapTableau = 0x00FFAE;  // red AE, green FF, blue 00
constexpr uint8_t kQuatreBordsRecapTableau = bcGauche | bcDroite | bcHaut | bcBas;
// The fixed rows of a page besides its pupils: the first block's titles, criteria and totals, the
// other blocks' titles, and the legend.
constexpr uint32_t kFixesPremierBlocRecapTableau = 17, kFixesAutresBlocsRecapTableau = 11;
// The four counts take cells 1 to 4 of the first chunk, which leaves 15 - 4 = 11 cells for days.
constexpr int kJoursPremiereTrancheRecapTableau = 11;
// Reasons named in front of the count when the detail is asked.
constexpr size_t kMotifsNommesRecapTableau = 7;

// The last form constructed and not yet destroyed, kept so that `FinaliserImpRecapTableauAbsRet`
// can close it.
TFicheImpRecapTableauAbsRet* OuverteImpRecapTableau = nullptr;

// Three chosen out of five gives "3/5"; five out of five gives the translated word for all, then "
// (5/5)". Zero out of zero also counts as all.
std::string TexteCompteCriteresRecapTableau(uint32_t choisis, uint32_t total, const char* cleTous) {
    const std::string compte = std::to_string(choisis) + "/" + std::to_string(total);
    return choisis == total ? TraduireCle(cleTous) + " (" + compte + ")" : compte;
}

// With the detail, the names come before the count: two reasons A and B out of five give "A,  B .
// 2/5". With nine chosen, the first seven names are followed by an ellipsis and the count.
std::string TexteMotifsRecapTableau(uint32_t choisis, uint32_t total, const std::vector<std::string>& noms, bool detail) {
    const std::string compte = TexteCompteCriteresRecapTableau(choisis, total, "EcnAffRecapListeAbsRetTous");
    if (!detail) return compte;
    std::string t;
    // Bounded by the names actually supplied as well as by the count, so a list shorter than
    // `choisis` is not read past its end.
    const size_t n = std::min({size_t(choisis), noms.size(), kMotifsNommesRecapTableau});
    for (size_t i = 0; i < n; ++i) t += (i ? ",  " : "") + noms[i];
    return t + (choisis < kMotifsNommesRecapTableau ? " .  " : " ...  ") + compte;
}

// The rows of one fill, the current block and chunk carried by every row appended.
class RemplissageRecapTableau {
public:
    // Keeps references to the request and the callback, so both must outlive the object; the
    // single use below builds it and runs it in one expression.
    RemplissageRecapTableau(const DemandeImpressionRecapTableau& d, uint32_t parPage, bool detailAbs, bool detailRet,
                            const std::function<void(const LigneImpRecapTableau&)>& ajouter)
        : d_(d), R_(parPage), detailAbs_(detailAbs), detailRet_(detailRet), ajouter_(ajouter) {}

    // Two nested loops: blocks of pupils outside, chunks of days inside, one page for each pair.
    // With 40 rows a page, 30 pupils and 30 days, the blocks hold 11, 14 and 5 pupils and the
    // chunks 11, 15 and 4 days, which makes nine pages.
    void Remplir() {
        const uint32_t eleves = uint32_t(d_.Eleves.size()), jours = uint32_t(d_.Jours.size());
        // The minimum also protects the unsigned subtraction `R_ - fixes` and guarantees at least
        // one pupil a block: (19 - 17) / 2 = 1. Without it `places` could stay still and the loop
        // would not end.
        if (eleves == 0 || R_ < kLignesParPageMinRecapTableau) return;
        bloc_ = 1;
        uint32_t places = 0;
        while (places < eleves) {
            tranche_ = 1;
            imprimees_ = 0;
            uint32_t restantes = jours;
            // 17 is 5 title rows, 4 of criteria, 4 of column headings, 2 of totals, and 2 for the
            // last spacer and the legend. Later blocks drop the criteria and the totals, hence 11.
            // A row added to one of these parts must be added here too.
            const uint32_t fixes = bloc_ == 1 ? kFixesPremierBlocRecapTableau : kFixesAutresBlocsRecapTableau;
            // A pupil takes two rows, so the free rows are halved; an odd one left over becomes a
            // spacer in `CompleterPage`.
            const uint32_t duBloc = std::min(eleves - places, (R_ - fixes) / 2);
            // A table without a day column still has its first chunk, the four counts.
            do {
                premiere_ = tranche_ == 1 ? 5 : 1;
                cellules_ = int(std::min<uint32_t>(restantes, tranche_ == 1 ? kJoursPremiereTrancheRecapTableau : kCellulesRecapTableau));
                // Days of the running month already shown on the earlier chunks of this block.
                // `TitresColonnes` subtracts them from the month's span; a new block starts again
                // from zero.
                dejaMontres_ = tranche_ == 1 ? 0 : reporte_;
                if (tranche_ == 1) reporte_ = 0;
                Titre();
                if (bloc_ == 1) Criteres();
                TitresColonnes();
                if (bloc_ == 1) Total();
                for (uint32_t e = places; e < places + duBloc; ++e) Eleve(d_.Eleves[e]);
                CompleterPage();
                ++tranche_;
                // Moved on after the page is composed, because `Colonne` reads it as the number of
                // day columns printed before the current chunk.
                imprimees_ += uint32_t(cellules_);
                restantes -= uint32_t(cellules_);
            } while (restantes > 0);
            places += duBloc;
            ++bloc_;
        }
    }

private:
    // Starts a row from a blank one, so nothing of the previous row remains. The colours are then
    // set to white, since their zero value would be black.
    LigneImpRecapTableau& Vider(const char* type = "") {
        l_ = LigneImpRecapTableau{};
        l_.Bloc = bloc_;
        l_.Tranche = tranche_;
        l_.TypeLigne.Affecter(type);
        l_.Couleurs1.fill(clWhite);
        l_.Couleurs2.fill(clWhite);
        return l_;
    }
    // Numbers run on across pages without restarting, which `CompleterPage` relies on. The row
    // handed over is the working one, overwritten by the next `Vider`, so a receiver that keeps it
    // must copy it.
    void Ajouter() {
        l_.Numero = ++numero_;
        ajouter_(l_);
    }
    // A row with an empty kind, for which `Dessiner` draws nothing. It leaves room for a two-row
    // cell begun on the row above, or fills the page.
    void Espace() {
        Vider();
        Ajouter();
    }
    // Day column n (from 1) of day cell i (from 1) of the chunk.
    uint32_t Colonne(int i) const { return imprimees_ + uint32_t(i - premiere_ + 1); }
    template <class F> void ChaqueJour(F f) const {
        for (int i = premiere_; i < premiere_ + cellules_; ++i) f(i, Colonne(i));
    }
    // As `n` counts from 1, `Jours[n]` is the column after it. The last column counts as followed
    // by a break, so the table is closed by a thick line.
    bool RuptureApres(uint32_t n) const { return n >= d_.Jours.size() || d_.Jours[n].RuptureAvant; }

    void Titre() {
        Vider("TitrePage").Texte1.Affecter(TraduireCle("EcnImpRecapTableauAbsRetTitre") + " " + TraduireCle("EcnImpAbsenceSuiviDu") + " " +
                                          DateEnTexteCourt(d_.DateDebut) + " " + TraduireCle("EcnImpAbsenceSuiviAu") + " " +
                                          DateEnTexteCourt(d_.DateFin));
        Ajouter();
        Espace();
        Vider("Statut");
        // The same comparison is made in `Dessiner` to decide whether the colour samples are
        // drawn. With no status the sentence goes in `Texte1`, across the whole width; otherwise
        // it is a label in `Texte3`, just before the first sample.
        if (d_.TexteStatut == TraduireCle("EcnCriteresSelectionAbsRetAucun"))
            l_.Texte1.Affecter(d_.TexteStatut + " " + TraduireCle("EcnImpRecapTableauAbsRetStatut"));
        else
            l_.Texte3.Affecter(TraduireCle("EcnImpRecapTableauAbsRetStatut") + " :");
        l_.Cellules1[3].Affecter(d_.LibelleCouleurClaire);
        l_.Cellules1[8].Affecter(d_.LibelleCouleurFoncee);
        Ajouter();
        Espace();
        Espace();
    }

    void Criteres() {
        Vider("Critere");
        l_.Texte1.Affecter(TraduireCle("EcnImpRecapTableauAbsRetClasse"));
        l_.Texte2.Affecter(TexteCompteCriteresRecapTableau(d_.ClassesChoisies, d_.ClassesTotal, "EcnAffRecapListeAbsRetToutes"));
        Ajouter();
        Vider("Critere");
        l_.Texte1.Affecter(TraduireCle("EcnImpRecapTableauAbsRetMotifAbs"));
        l_.Texte2.Affecter(TexteMotifsRecapTableau(d_.MotifsAbsenceChoisis, d_.MotifsAbsenceTotal, d_.NomsMotifsAbsence, detailAbs_));
        Ajouter();
        Vider("CritereFin");
        l_.Texte1.Affecter(TraduireCle("EcnImpRecapTableauAbsRetMotifRet"));
        l_.Texte2.Affecter(TexteMotifsRecapTableau(d_.MotifsRetardChoisis, d_.MotifsRetardTotal, d_.NomsMotifsRetard, detailRet_));
        Ajouter();
        Espace();
    }

    void TitresColonnes() {
        Vider("TitreMois");
        l_.Texte1.Affecter(TraduireCle("EcnImpRecapTableauAbsRetEleves"));
        l_.Texte3.Affecter(TraduireCle("EcnImpRecapTableauAbsRetClasses"));
        // A span of one day by default; the cells that carry a month label get their real span
        // below.
        for (auto& c : l_.Cellules2) c.Affecter("1");
        if (tranche_ == 1) {
            l_.Cellules1[0].Affecter(TraduireCle("EcnImpRecapTableauAbsRetAbsences"));
            l_.Cellules1[2].Affecter(TraduireCle("EcnImpRecapTableauAbsRetRetards"));
        }
        const uint32_t plafond = tranche_ == 1 ? kJoursPremiereTrancheRecapTableau : kCellulesRecapTableau;
        // A label is placed at a month's last day, or at cell 15 when the month goes on in the
        // next chunk. A 31-day month starting at column 1 gives spans of 11, then 26 - 11 = 15,
        // then 31 - 26 = 5.
        ChaqueJour([&](int i, uint32_t n) {
            const JourImpRecapTableau& j = d_.Jours[n - 1];
            if (!j.FinDeMois && i != kCellulesRecapTableau) return;
            // the month's label at its last day on the chunk, over its days shown here only
            const uint32_t etendue = j.JoursDuMoisAvant + 1;
            reporte_ = etendue;
            // The inner minimum keeps the unsigned subtraction from wrapping, and the outer one
            // keeps the span within the day cells of the chunk.
            const uint32_t montres = std::min(etendue - std::min(etendue, dejaMontres_), plafond);
            l_.Cellules2[size_t(i - 1)].Affecter(std::to_string(montres));
            l_.Cellules1[size_t(i - 1)].Affecter(j.Mois);
            // Once a month has ended, the next one on the same chunk has no earlier days to
            // subtract.
            if (j.FinDeMois) reporte_ = dejaMontres_ = 0;
        });
        Ajouter();
        Espace();
        Vider("TitreJour");
        ChaqueJour([&](int i, uint32_t n) { l_.Cellules1[size_t(i - 1)].Affecter(d_.Jours[n - 1].Jour); });
        if (tranche_ == 1) {
            const char* cles[4] = {"EcnImpRecapTableauAbsRetMat", "EcnImpRecapTableauAbsRetSoir", "EcnImpRecapTableauAbsRetMat",
                                   "EcnImpRecapTableauAbsRetSoir"};
            for (size_t k = 0; k < 4; ++k) l_.Cellules1[k].Affecter(TraduireCle(cles[k]));
        }
        Ajouter();
        Espace();
    }

    // Called again on each chunk of the block, so the name and classes are repeated on each page
    // while the four counts are written on the first chunk alone.
    void Eleve(const EleveImpRecapTableau& e) {
        Vider("Eleve");
        l_.Texte1.Affecter(e.Nom);
        l_.Texte3.Affecter(e.Classes);
        if (tranche_ == 1)
            for (size_t k = 0; k < 4; ++k) l_.Cellules1[k].Affecter(e.Comptes[k]);
        ChaqueJour([&](int i, uint32_t n) {
            const size_t k = size_t(i - 1);
            // Marks the cells that hold a day. On a last chunk of 4 days, cells 5 to 15 stay
            // unmarked and `Dessiner` leaves them without background or border.
            l_.CelluleRemplie[k] = 1;
            l_.RuptureAvant[k] = d_.Jours[n - 1].RuptureAvant;
            l_.RuptureApres[k] = RuptureApres(n);
            // A pupil with fewer cases than there are day columns gets white, empty half-days for
            // the rest.
            const CaseImpRecapTableau c = n <= e.Cases.size() ? e.Cases[n - 1] : CaseImpRecapTableau{};
            // Pure lime is replaced by the softer green that the light status sample also uses, so
            // the cells match the sample.
            const auto couleur = [](uint32_t x) { return x == clLime ? kVertClairRecapTableau : x; };
            l_.Couleurs1[k] = couleur(c.Couleur[0]);
            l_.Couleurs2[k] = couleur(c.Couleur[1]);
            // A code outside the table of texts prints as an empty cell instead of reading out of
            // range.
            l_.Cellules1[k].Affecter(c.Code[0] < d_.TextesCodes.size() ? d_.TextesCodes[c.Code[0]] : std::string());
            l_.Cellules2[k].Affecter(c.Code[1] < d_.TextesCodes.size() ? d_.TextesCodes[c.Code[1]] : std::string());
        });
        Ajouter();
        Espace();
    }

    // The pupils absent that half-day: with or without a reason, or absent and late.
    uint32_t Absents(uint32_t n, int demi) const {
        uint32_t a = 0;
        for (const EleveImpRecapTableau& e : d_.Eleves) {
            if (n > e.Cases.size()) continue;
            const uint8_t code = e.Cases[n - 1].Code[demi];
            if (code == 1 || code == 2 || code == 4) ++a;
        }
        return a;
    }

    void Total() {
        Vider("TotalEleve");
        l_.Texte1.Affecter(d_.TotalEleves);
        l_.Texte3.Affecter(d_.TotalClasses);
        if (tranche_ == 1)
            for (size_t k = 0; k < 4; ++k) l_.Cellules1[k].Affecter(d_.TotalComptes[k].empty() ? std::string("0") : d_.TotalComptes[k]);
        ChaqueJour([&](int i, uint32_t n) {
            const size_t k = size_t(i - 1);
            l_.CelluleRemplie[k] = 1;
            l_.RuptureAvant[k] = d_.Jours[n - 1].RuptureAvant;
            l_.RuptureApres[k] = RuptureApres(n);
            l_.Cellules1[k].Affecter(std::to_string(Absents(n, 0)));
            l_.Cellules2[k].Affecter(std::to_string(Absents(n, 1)));
        });
        Ajouter();
        Espace();
    }

    // Spacers up to the legend, the page's last row.
    void CompleterPage() {
        // Rows left on the page, legend included. With 40 rows a page and 11 pupils in the first
        // block, 37 rows are used and 3 remain: one spacer from the loop, the one after it, and
        // the legend. The two rows reserved in the fixed counts keep this at 2 or more; on an
        // exactly full page the remainder would be 0 and a whole extra page would follow.
        const uint32_t reste = R_ - numero_ % R_;
        for (uint32_t k = 2; k < reste; ++k) Espace();
        Espace();
        Vider("Legende");
        const std::array<std::string, 8>& g = d_.Legende;
        l_.Texte3.Affecter(g[0] + " ");
        l_.Cellules1[0].Affecter(g[1]);
        l_.Cellules1[3].Affecter(g[2] + " ");
        l_.Cellules1[4].Affecter(g[3]);
        l_.Cellules1[7].Affecter(g[4] + " ");
        l_.Cellules1[8].Affecter(g[5]);
        l_.Cellules1[11].Affecter(g[6] + " ");
        l_.Cellules1[12].Affecter(g[7]);
        Ajouter();
    }

    const DemandeImpressionRecapTableau& d_;
    const uint32_t R_;
    const bool detailAbs_, detailRet_;
    const std::function<void(const LigneImpRecapTableau&)>& ajouter_;
    LigneImpRecapTableau l_{};
    uint32_t numero_ = 0;
    int32_t bloc_ = 1, tranche_ = 1;
    int premiere_ = 5, cellules_ = 0;
    // `imprimees_` counts the day columns of the block's earlier chunks. `reporte_` carries the
    // running month's days from one chunk to the next, where it becomes `dejaMontres_`.
    uint32_t imprimees_ = 0, reporte_ = 0, dejaMontres_ = 0;
};

} // namespace

// Values are in blue, green, red byte order, so 0x0000FF is red. Another kind gives two white
// samples, invisible on the page.
std::array<uint32_t, 2> CouleursStatutRecapTableau(uint8_t genreStatut) {
    switch (genreStatut) {
    case 1: return {0xFF00FF, 0x800080};
    case 2: return {0x000080, 0x0000FF};
    case 3: return {kVertClairRecapTableau, 0x008000};
    default: return {clWhite, clWhite};
    }
}

void RemplirLignesRecapTableau(const DemandeImpressionRecapTableau& d, uint32_t lignesParPage, bool detailAbsence,
                               bool detailRetard, const std::function<void(const LigneImpRecapTableau&)>& ajouter) {
    // A new object for each call, so the row numbers and the month carry start afresh when the
    // same request is laid out again.
    RemplissageRecapTableau(d, lignesParPage, detailAbsence, detailRetard, ajouter).Remplir();
}

// ---- form ------------------------------------------------------------------------------------------

TFicheImpRecapTableauAbsRet::TFicheImpRecapTableauAbsRet(DemandeImpressionRecapTableau demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpRecapTableauAbsRet");
    // One fixed title line, the same number as `Imprimer` gives the pass; `Dessiner` leaves that
    // line empty.
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {});
    QRVCLImprimante1->SetSelectionPortrait(false);
    RelierFicheImpression(this);
    // The height counts in the window's size as well: `FormShow` opens it 360 + 64 + 12 = 436
    // high.
    GroupBoxOptions = vcl::Child<QGroupBox>(this, "GroupBoxOptions").Bounds(0, 0, 470, 64);
    DetailAbsence = vcl::Child<QCheckBox>(GroupBoxOptions, "DetailAbsence").Bounds(10, 18, 450, 18);
    DetailRetard = vcl::Child<QCheckBox>(GroupBoxOptions, "DetailRetard").Bounds(10, 38, 450, 18);
    OuverteImpRecapTableau = this;
}

TFicheImpRecapTableauAbsRet::~TFicheImpRecapTableauAbsRet() {
    // Cleared only by the form it points to, so destroying an older form does not lose track of a
    // newer one.
    if (OuverteImpRecapTableau == this) OuverteImpRecapTableau = nullptr;
}

void TFicheImpRecapTableauAbsRet::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    // outside a reset both details are offered, ticked
    for (QCheckBox* b : {DetailAbsence, DetailRetard}) {
        b->setEnabled(true);
        b->setChecked(true);
    }
    // taller than 360 by the options group, which the layout page puts under its own groups
    OuvrirPanneauImpression(*this, p, 497, 360 + GroupBoxOptions->height() + 12, TraduireCle("EcnImpRecapTableauAbsRetTitreFenetre"));
    ChargerPanneauImpression(p, kOptionsImpRecapTableau);
    GroupBoxOptions->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionOptions") + " "));
    DetailAbsence->setText(AnsiToQString(TraduireCle("EcnImpRecapTableauAbsRetDetailAbsence")));
    DetailRetard->setText(AnsiToQString(TraduireCle("EcnImpRecapTableauAbsRetDetailRetard")));
    p.AjouterControleMiseEnPage(GroupBoxOptions);
    GroupBoxOptions->show();
}

void TFicheImpRecapTableauAbsRet::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpRecapTableau); }

// Sets the panel back to landscape with both details unticked, and makes a detail available only
// when some of its reasons are left out.
void TFicheImpRecapTableauAbsRet::QRVCLImprimante1InitialiserLesParametres() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    EnteteSansPiedImpression(p, false, TraduireCle("EcnImpRecapTableauAbsRetTitrePage"));
    p.SetSelectionPortrait(false);
    // a detail says nothing when every reason in use is chosen
    DetailAbsence->setEnabled(Demande.MotifsAbsenceChoisis != Demande.MotifsAbsenceTotal);
    DetailRetard->setEnabled(Demande.MotifsRetardChoisis != Demande.MotifsRetardTotal);
    DetailAbsence->setChecked(false);
    DetailRetard->setChecked(false);
}

void TFicheImpRecapTableauAbsRet::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpRecapTableauAbsRet::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpRecapTableauAbsRetTitrePage");
    p.LignesFixes = 1;
    // below, no block holds a pupil: the pages would never end
    p.LignesParPageMin = kLignesParPageMinRecapTableau;
    // A box can be ticked yet disabled, and then counts as not asked. Both states are read before
    // the pass and captured by value, so the rows do not depend on later clicks.
    const bool detailAbs = DetailAbsence->isEnabled() && DetailAbsence->isChecked();
    const bool detailRet = DetailRetard->isEnabled() && DetailRetard->isChecked();
    // The page's row count arrives as an argument because the layout depends on it: the blocks,
    // the spacers and the legend's place all follow from it.
    p.Remplir = [this, detailAbs, detailRet](uint32_t parPage) {
        RemplirLignesRecapTableau(Demande, parPage, detailAbs, detailRet, [this](const LigneImpRecapTableau& l) {
            LigneImpRecapTableau& n = lignes_.Nouvelle();
            // The copy below overwrites the whole row, so the number given by `Nouvelle` is set
            // aside and put back.
            const uint32_t numero = n.Numero;
            n = l;
            n.Numero = numero;
            lignes_.Ajouter();
        });
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// ---- the page band -------------------------------------------------------------------------------

void TFicheImpRecapTableauAbsRet::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // Existing columns are dropped first; otherwise a second call would add 33 more to the band.
    bande->LibererColonnes();
    // percents of the printable width
    static const std::array<double, kColonnesRecapTableau> parts = [] {
        std::array<double, kColonnesRecapTableau> p{};
        // Thirty half-day columns at 2.4 make 72, and the first three make 28, so the shares add
        // up to 100.
        p.fill(2.4);
        p[0] = 10.5;
        p[1] = 8.5;
        p[2] = 9;
        return p;
    }();
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, parts);
    for (int k = 1; k <= kColonnesRecapTableau; ++k) {
        // `k` is captured by value so that each column keeps its own number, which is how
        // `Dessiner` knows what part of the row to draw.
        bande->AjouterColonneMethode(0, 255, parts[size_t(k - 1)] * echelle,
                                     [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                         Dessiner(k, b, ligne, etat, c, rect);
                                     });
    }
}

bool TFicheImpRecapTableauAbsRet::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

namespace {

// How a text sits in its cell: moved down by a quarter or a third of the cell's height, or centred.
enum class Hauteur : uint8_t { Centre, Quart, Tiers };

// A cell being drawn, through chained calls. `rect` is a copy, so widening it leaves the caller's
// rectangle alone. The order of calls matters: spans first, since they set the rectangle, then
// background, text and borders, as a later fill would cover them.
struct CelluleRecapTableau {
    TQRVCLBande& b;
    TCanvas& c;
    int32_t ligne;
    TRect rect;

    CelluleRecapTableau& Colonnes(int premiere, int derniere) {
        b.CalculerPositionColonnes(rect, premiere, derniere);
        return *this;
    }
    CelluleRecapTableau& Rangees(int n) {
        if (n > 1) b.CalculerPositionLignes(rect, ligne, ligne + n - 1);
        return *this;
    }
    CelluleRecapTableau& Fond(TColor couleur) {
        b.RemplirFondCellule(c, rect, couleur, true);
        return *this;
    }
    CelluleRecapTableau& Texte(const std::string& t, int plus, TFontStyles style, uint16_t format, Hauteur h = Hauteur::Centre) {
        // Leaves before the font is touched; background and borders can still be drawn for an
        // empty text.
        if (t.empty()) return *this;
        const int taille = c.Font.Size();
        c.Font.SetSize(taille + plus);
        b.DefinirPoliceCellule(c, clBlack, style);
        TRect r = rect;
        uint16_t f = format;
        if (h == Hauteur::Centre) {
            // `DT_VCENTER` applies to single-line text, so wrapped text is left at the top of its
            // cell.
            if (!(format & DT_WORDBREAK)) f |= DT_VCENTER;
        } else {
            // Shifts a copy, so borders drawn afterwards still follow the full cell. In a cell 40
            // high the text starts 10 lower with `Quart` and 13 lower with `Tiers`.
            r.Top += r.Height() / (h == Hauteur::Quart ? 4 : 3);
            f |= DT_TOP;
        }
        b.EcrireTexteCellule(c, r, t, f, !(format & DT_WORDBREAK), ".");
        // The canvas is shared with the other cells, so the size is put back; otherwise the
        // increments would add up from cell to cell.
        c.Font.SetSize(taille);
        return *this;
    }
    CelluleRecapTableau& Bords(uint8_t bords = kQuatreBordsRecapTableau) {
        TQRVCLBande::TracerBordsCellule(c, rect, bords, clBlack);
        return *this;
    }
    // One side with a pen that wide.
    CelluleRecapTableau& Bord(uint8_t bord, int largeur) {
        c.Pen.Width = largeur;
        TQRVCLBande::TracerBordsCellule(c, rect, bord, clBlack);
        // The width returns to 1, which the borders drawn by `Bords` expect, and not to whatever
        // it was before.
        c.Pen.Width = 1;
        return *this;
    }
};

} // namespace

// Called for one column at a time. A merged cell is drawn whole by a single one of its columns,
// and the others it covers return without drawing. Columns 1 to 3 hold the names and classes, and
// columns 4 to 33 the two halves of cells 1 to 15.
void TFicheImpRecapTableauAbsRet::Dessiner(int col, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    if (etat.LigneTitre || !etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpRecapTableau& l = lignes_.Courante();
    const std::string type = l.TypeLigne.Texte();
    if (type.empty()) return;
    const auto cellule = [&] { return CelluleRecapTableau{b, c, ligne, rect}; };
    // the cell k (from 1) whose morning or evening half this column draws
    const int k = col >= 4 ? (col - 2) / 2 : 0;
    // The even column is a cell's first half: columns 4 and 5 both give k = 1, and columns 32 and
    // 33 give k = 15.
    const bool matin = col >= 4 && col % 2 == 0;
    const size_t i = size_t(std::max(k - 1, 0));
    const bool comptes = l.Tranche == 1 && k >= 1 && k <= 4;

    if (type == "TitrePage") {
        if (col == 1) cellule().Colonnes(1, kColonnesRecapTableau).Rangees(2).Texte(l.Texte1.Texte(), 6, fsBold, DT_CENTER);
        return;
    }
    if (type == "Statut") {
        const bool statut = Demande.TexteStatut != TraduireCle("EcnCriteresSelectionAbsRetAucun");
        if (col == 1) cellule().Colonnes(1, kColonnesRecapTableau).Rangees(2).Texte(l.Texte1.Texte(), 4, fsBold, DT_CENTER, Hauteur::Quart);
        if (col == 3) cellule().Colonnes(3, 7).Rangees(2).Texte(l.Texte3.Texte(), 4, fsBold, DT_CENTER, Hauteur::Quart);
        if (matin && (k == 3 || k == 8) && statut) {
            // Held by value, because the chain returns a reference to a temporary that ends with
            // the statement. A quarter is then cut from each side, so the sample fills the middle
            // half of the cell.
            CelluleRecapTableau e = cellule().Colonnes(col, col + 1).Rangees(2);
            const int quart = e.rect.Width() / 4;
            e.rect.Left += quart;
            e.rect.Right -= quart;
            e.Fond(TColor(CouleursStatutRecapTableau(Demande.GenreStatut)[k == 3 ? 0 : 1]));
        }
        if (matin && k == 4) cellule().Colonnes(10, 17).Rangees(2).Texte(l.Cellules1[3].Texte(), 4, fsBold, DT_LEFT, Hauteur::Quart);
        if (matin && k == 9) cellule().Colonnes(20, 29).Rangees(2).Texte(l.Cellules1[8].Texte(), 4, fsBold, DT_LEFT, Hauteur::Quart);
        return;
    }
    if (type == "Critere" || type == "CritereFin") {
        if (col == 1) cellule().Texte(l.Texte1.Texte(), 0, fsBold, DT_LEFT);
        if (col == 2) cellule().Colonnes(2, kColonnesRecapTableau).Texte(l.Texte2.Texte(), -1, 0, DT_LEFT | DT_WORDBREAK);
        return;
    }
    if (type == "TitreMois") {
        // Four rows cover this row, its spacer, the day titles and their spacer, which is why the
        // "TitreJour" branch draws nothing in columns 1 to 3.
        if (col == 1) cellule().Colonnes(1, 2).Rangees(4).Fond(clSilver).Texte(l.Texte1.Texte(), 3, fsBold, DT_CENTER, Hauteur::Tiers).Bords();
        if (col == 3) cellule().Colonnes(3, 3).Rangees(4).Fond(clSilver).Texte(l.Texte3.Texte(), 3, fsBold, DT_CENTER, Hauteur::Tiers).Bords();
        // Most day cells carry no month label; the one that does draws the heading for the days to
        // its left as well.
        if (!matin || l.Cellules1[i].Longueur == 0) return;
        const bool titreCompte = l.Tranche == 1 && (k == 1 || k == 3);
        int premiere = 2 * k + 2, derniere = 2 * k + 3;
        if (titreCompte) {
            derniere = premiere + 3;
        } else {
            // Stretches the heading leftwards from the month's last day. For k = 8 and a span of 4
            // it runs from column 12 to column 19, that is cells 5 to 8. The bound `k` keeps it
            // from starting before column 4.
            const int s = std::clamp(std::atoi(l.Cellules2[i].Texte().c_str()), 1, k);
            premiere = 2 * k + 4 - 2 * s;
        }
        cellule().Colonnes(premiere, derniere).Rangees(2).Fond(clSilver)
            .Texte(l.Cellules1[i].Texte(), 1, fsBold, titreCompte ? DT_CENTER : DT_LEFT, Hauteur::Quart).Bords();
        return;
    }
    if (type == "TitreJour") {
        if (matin && l.Cellules1[i].Longueur != 0)
            cellule().Colonnes(col, col + 1).Rangees(2).Fond(clSilver).Texte(l.Cellules1[i].Texte(), 1, fsBold, DT_CENTER, Hauteur::Quart).Bords();
        return;
    }
    if (type == "Legende") {
        const auto texte = [&](int premiere, int derniere, size_t cle, bool symbole) {
            if (col == premiere)
                cellule().Colonnes(premiere, derniere).Texte(l.Cellules1[cle].Texte(), 0, symbole ? fsBold : 0, symbole ? DT_RIGHT : DT_LEFT);
        };
        if (col == 3) cellule().Texte(l.Texte3.Texte(), 0, fsBold, DT_RIGHT);
        texte(4, 9, 0, false);
        texte(10, 11, 3, true);
        texte(12, 17, 4, false);
        texte(18, 19, 7, true);
        texte(20, 25, 8, false);
        texte(26, 27, 11, true);
        texte(28, 33, 12, false);
        return;
    }
    const bool total = type == "TotalEleve";
    if (!total && type != "Eleve") return;
    if (col == 1) cellule().Colonnes(1, 2).Rangees(2).Fond(clSilver).Texte(l.Texte1.Texte(), 1, 0, DT_LEFT, Hauteur::Quart).Bords();
    // A totals row without a text for the classes leaves this cell undrawn, with no background or
    // border.
    if (col == 3 && (!total || l.Texte3.Longueur != 0))
        cellule().Rangees(2).Fond(clSilver).Texte(l.Texte3.Texte(), 1, 0, DT_LEFT, Hauteur::Quart).Bords();
    if (k < 1) return;
    if (comptes) {
        if (!matin) return;
        // The counts use one value for the whole cell, so the first half draws both columns and
        // the second has already returned.
        CelluleRecapTableau e = cellule().Colonnes(col, col + 1).Rangees(2).Fond(kFondCompteRecapTableau)
                                    .Texte(l.Cellules1[i].Texte(), 1, 0, DT_RIGHT, Hauteur::Quart);
        // the counts closed on the right by a thick line
        if (k == 4) e.Bord(bcDroite, 6).Bords(bcHaut | bcBas | bcGauche);
        else e.Bords();
        return;
    }
    if (!l.CelluleRemplie[i]) return;
    CelluleRecapTableau e = cellule().Rangees(2);
    if (matin) {
        e.Fond(total ? kFondCompteRecapTableau : TColor(l.Couleurs1[i])).Texte(l.Cellules1[i].Texte(), 1, 0, DT_CENTER, Hauteur::Quart);
        // The first half draws the left edge and the second the right one, with no line between
        // them. The edge is thicker where the previous column is not the day before.
        e.Bord(bcGauche, l.RuptureAvant[i] ? 5 : 1).Bords(bcHaut | bcBas);
    } else if (total) {
        e.Fond(kFondCompteRecapTableau).Texte(l.Cellules2[i].Texte(), 1, 0, DT_CENTER, Hauteur::Quart);
        e.Bords(bcHaut | bcBas).Bord(bcDroite, l.RuptureApres[i] ? 4 : 1);
    } else {
        e.Fond(TColor(l.Couleurs2[i])).Texte(l.Cellules2[i].Texte(), 1, 0, DT_CENTER, Hauteur::Quart);
        // Without a break no right edge is drawn here, as the next cell's left edge serves; the
        // last day counts as a break and so closes the row.
        if (l.RuptureApres[i]) e.Bord(bcDroite, 5);
        e.Bords(bcHaut | bcBas);
    }
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpRecapTableauAbsRet() {
    RegistreCoquille().AjouterRepondeurImpression("ImpRecapTableauAbsRet", LancerImpressionRecapTableauAbsRet);
}

void FinaliserImpRecapTableauAbsRet() {
    // Does nothing when no form is open; the pointer itself is reset by the form's destructor.
    if (OuverteImpRecapTableau) OuverteImpRecapTableau->Close();
}

} // namespace tvl
