/*
 * Prints the annual review of the pupil on screen, or of each pupil in the list.
 * SourceEcranBilanAnnuel hands the screen's current review to ConstructeurBilanAnnuel, which
 * writes it as typed rows into lignes_. Imprimer runs this build, then has the report prepare and
 * print the pages, during which Peindre draws each row by its kind. For the whole list the build
 * moves the screen's pupil choice and recomputes the review each time, then puts the screen back.
 * The options are copied into options_ at the start of a run, and painting relies on that copy.
 */
#include "marks/impressions/EcnImpBilanAnnuel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "basefile/EnteteBase.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VCLEdit.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "foundation/Times.h"
#include "marks/fiche/ChiffresAbsencesEleve.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "marks/fiche/EcnAffichageBilanAnnuel.h"
#include "marks/fiche/TvlAffBilanAnnuel.h"
#include "marks/impressions/LignesBilanAnnuel.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/device/VyxPrinter.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TextesClasses.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace tvl {

// True only while the rows are being built, not while the pages are painted or previewed. FinBilan
// in Imprimer lowers it if the build ends with an error.
bool ImpressionBilanAnnuelEnCours = false;

namespace {

using namespace vcl;

// ChargerOptionsImpBilanAnnuel and FormClose both use this key, so the choices saved on closing
// are the ones found at the next opening.
constexpr const char* kOptionsEcnImpBilanAnnuel = "impBilanAnnuel";
// The bytes run blue, green, red from the high end: DFBFFF is red 255, green 191 and blue 223, a
// pink.
constexpr TColor kGrisEcnImpBilanAnnuel = 0xE1E1E1, kRoseEcnImpBilanAnnuel = 0xDFBFFF;
constexpr uint8_t kTous = bcGauche | bcBas | bcDroite | bcHaut;
// Border sets for one box drawn by several rows: the top row takes kTDG, the middle rows kDG and
// the bottom row kDBG, so no line crosses the box.
constexpr uint8_t kTDG = bcHaut | bcDroite | bcGauche, kDBG = bcDroite | bcBas | bcGauche, kDG = bcDroite | bcGauche;
// Column widths, tenths of a millimetre.
constexpr double kLargeurs[10] = {50, 176, 220, 160, 160, 160, 160, 160, 160, 448};

// The open form, or null; it lets FinaliserImpBilanAnnuel close it.
TFicheImpBilanAnnuel* OuverteEcnImpBilanAnnuel = nullptr;

std::string ChiffreEcnImpBilanAnnuel(float v) { return FormaterNombre(double(v), 1, SeparateurDecimal); }

// The review of the appraisal screen, on its current pupil.
class SourceEcranBilanAnnuel : public SourceBilanAnnuelImp {
public:
    // The name is the text shown in the combo, which is why a run over the whole list has to move
    // the combo's index as well as recompute the review.
    std::string TexteEleve() override {
        TFicheAppreciationBulletin* f = FicheAppreciationBulletin();
        return f ? QStringToAnsi(f->ComboEleve->currentText()) : std::string();
    }
    std::string LibelleAnnee() override { return ParametresBaseCourante().LibelleAnnee.Texte(); }
    // Goes to the current class for its name and pupil count, then gives the cursor back. If the
    // class can't be reached, both texts stay empty and only the label, brackets and singular word
    // remain.
    std::string TexteClasse() override {
        std::string nom, nombre;
        TPositionSauvee classes(UniteClasses().Table());
        if (StockageAllerAuRecord(UniteClasses().Table(), ClasseCouranteAppreciation)) {
            LireNomClasseCourante(nom);
            TexteNombreElevesClasse(AffichagePeriodes.Selection, nombre);
        }
        // Singular or plural after the number written.
        const bool pluriel = !nombre.empty() && std::stoul(nombre) > 1;
        // A count of "24" takes the plural word, "1" or an empty count the singular. The empty
        // text is tested before std::stoul, which throws on a text that doesn't start with a
        // number.
        return TraduireCle("EcnImpBilanAnnuelClasse") + nom + " (" + nombre + " " +
               TraduireCle(pluriel ? "TvlConstEleves" : "TvlConstEleve") + ")";
    }
    std::string TexteComboClasse() override {
        TFicheAppreciationBulletin* f = FicheAppreciationBulletin();
        return f ? QStringToAnsi(f->ComboClasse->currentText()) : std::string();
    }
    uint8_t GenreNotationClasse() override { return LireGenreNotationClasse(ContexteBilanAnnuel.Classe); }
    uint8_t Options() override { return OptionsBilanAnnuel; }
    uint32_t NombreLignes() override { return BilanAnnuelNombreLignes(); }
    // Moves the review's current line. The line getters below describe whichever line was reached
    // last, so this comes first; with no current line they give false or 0.
    bool AllerLigne(uint32_t i) override { return BilanAnnuelAllerLigne(i); }
    bool LigneAffichee() override { return L() && L()->Affiche; }
    int32_t PositionRegroupement() override { return L() ? L()->PositionRegroupement : 0; }
    int32_t Rang() override { return L() ? L()->Rang : 0; }
    int32_t NombreLignesAppreciation() override { return L() ? L()->NombreLignes : 0; }
    bool AfficherEnseignant() override {
        bool afficher = false;
        // Stays false when the service's record can't be found, so the teacher is then not asked
        // for.
        if (L()) SurEnregistrement(UniteServices(), L()->Service, [&] { afficher = ServiceCourant().AfficherEnseignantResponsable != 0; });
        return afficher;
    }
    std::string LibelleMatiere() override { return BilanAnnuelTexteMatiere(); }
    std::string Enseignant() override { return BilanAnnuelTexteProfesseur(); }
    std::string MoyenneEleve(int k) override { return BilanAnnuelTexteMoyenneEleve(k); }
    std::string MoyenneClasse(int k) override { return BilanAnnuelTexteMoyenneClasse(k); }
    std::string Appreciation(int n) override { return BilanAnnuelTexteLigneAppreciation(n); }
    std::string Regroupement() override { return BilanAnnuelTexteRegroupement(); }
    // The first argument picks whose general average is wanted: 0 the pupil's, 1 the class's, 2
    // the highest, and any other value the lowest. The second is passed on as it is.
    std::string MoyenneGenerale(int quelle, int k) override {
        switch (quelle) {
        case 0: return BilanAnnuelTexteMoyenneGeneraleEleve(k);
        case 1: return BilanAnnuelTexteMoyenneGeneraleClasse(k);
        case 2: return BilanAnnuelTexteMoyenneGeneraleHaute(k);
        default: return BilanAnnuelTexteMoyenneGeneraleBasse(k);
        }
    }
    uint32_t RangGeneral() override { return ContexteBilanAnnuel.RangGeneral; }
    std::vector<AbsencesPeriodeImp> Absences() override {
        // The pupil of the review, whatever the pupils table pointed at before.
        std::vector<AbsencesPeriodeImp> v;
        TPositionSauvee eleves(UniteEleves().Table());
        // Without the pupil's record the list is returned empty, rather than with the figures of
        // whichever pupil the cursor was on.
        if (!StockageAllerAuRecord(UniteEleves().Table(), ContexteBilanAnnuel.Eleve)) return v;
        DefinirLibellesPeriodesClasse();
        // Bounded by both the announced number of periods and the size of the container, so a
        // count larger than the stored periods can't read past the end.
        for (uint32_t p = 0; p < AbsencesVS.NombrePeriodes && p < AbsencesVS.Periodes.size(); ++p) {
            const TypeAffichageAbsencesVS& a = AbsencesVS.Periodes[p];
            v.push_back({a.Libelle, ChiffreEcnImpBilanAnnuel(a.DemiJournees), ChiffreEcnImpBilanAnnuel(a.Justifiees), ChiffreEcnImpBilanAnnuel(a.NonJustifiees), ChiffreEcnImpBilanAnnuel(a.Retards)});
        }
        return v;
    }
    bool Voeu(uint32_t rang, uint8_t type, std::string& libelle, std::string& avis) override {
        TPositionSauvee voeux(UniteOrientationsEleve().Table());
        if (!OrientationsEleveTrouver(ContexteBilanAnnuel.Eleve, rang, type)) return false;
        const OrientationEleve o = OrientationEleveCourante();
        // The record reached is compared again with the pupil, rank and type asked for, so that a
        // neighbouring record is not printed as this wish.
        if (o.Eleve != ContexteBilanAnnuel.Eleve || o.Rang != rang || o.TypeOrientation != type) return false;
        const std::string orientation = o.Orientation ? OrientationDonnees.LibelleOrientation(o.Orientation) : std::string();
        const std::string specialite = o.Specialite ? OrientationDonnees.LibelleSpecialite(o.Specialite) : std::string();
        // Both parts are joined by " - ". When one is missing the other stands alone without a
        // dash, and when both are missing the label is empty.
        libelle = orientation.empty() || specialite.empty() ? orientation + specialite : orientation + " - " + specialite;
        TexteAvisOrientationCourt(o.Avis, avis);
        return true;
    }

private:
    // Asked again at each use rather than kept, since AllerLigne changes the current line. It may
    // be null, hence the tests in the getters.
    static const LigneBilanAnnuel* L() { return BilanAnnuelLigneCourante(); }
};

// Font changes are relative to the report font and undone after each cell.
struct PoliceCellule {
    TCanvas& c;
    int32_t taille;
    // The change is relative: a 10-point report font with a difference of 2 gives 12. The size
    // never goes below 1, so a difference of -1 on size 1 leaves 1.
    PoliceCellule(TCanvas& canvas, int32_t ecart) : c(canvas), taille(canvas.Font.Size()) { c.Font.SetSize(std::max(1, taille + ecart)); }
    // Only the size is remembered. Style and colour go back to plain and black, not to what they
    // were before, so a cell that wants another style has to set it itself.
    ~PoliceCellule() {
        c.Font.SetSize(taille);
        c.Font.SetStyle(0);
        c.Font.SetColor(clBlack);
    }
};

} // namespace

TFicheImpBilanAnnuel::TFicheImpBilanAnnuel(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpBilanAnnuel");
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 =
        CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true, .TailleMin = 6, .TailleMax = 30});
    GroupBoxContenu = vcl::Child<QGroupBox>(this, "GroupBoxContenu");
    GroupBoxContenu->resize(250, 70);
    CheckBoxAvecAbsences = vcl::Child<QCheckBox>(GroupBoxContenu, "CheckBoxAvecAbsences").Bounds(10, 18, 230, 20);
    CheckBoxAvecOrientations = vcl::Child<QCheckBox>(GroupBoxContenu, "CheckBoxAvecOrientations").Bounds(10, 42, 230, 20);
    // Only a user's click changes BAvecAbsences and BAvecOrientations. Qt doesn't emit clicked on
    // setChecked, so filling the boxes in FormShow leaves the loaded values alone.
    QObject::connect(CheckBoxAvecAbsences, &QCheckBox::clicked, [this] { CheckBoxAvecAbsencesClick(); });
    QObject::connect(CheckBoxAvecOrientations, &QCheckBox::clicked, [this] { CheckBoxAvecOrientationsClick(); });
    RelierFicheImpression(this);
    OuverteEcnImpBilanAnnuel = this;
}

TFicheImpBilanAnnuel::~TFicheImpBilanAnnuel() {
    if (lignes_) StockageLibererTable(lignes_);
    if (OuverteEcnImpBilanAnnuel == this) OuverteEcnImpBilanAnnuel = nullptr;
}

// Both parts are printed unless the saved options say otherwise: a missing option set or a missing
// entry counts as true.
void TFicheImpBilanAnnuel::ChargerOptionsImpBilanAnnuel() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsEcnImpBilanAnnuel);
    QRVCLImprimante1->ChargerProprietes(p, false);
    BAvecAbsences = p ? p->LireBooleen("BAvecAbsences", true) : true;
    BAvecOrientations = p ? p->LireBooleen("BAvecOrientations", true) : true;
}

void TFicheImpBilanAnnuel::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 528, 386, TraduireCle("EcnImpBilanAnnuelTitreFenetre"));
    // The options have to be loaded before the boxes are ticked from them just below.
    ChargerOptionsImpBilanAnnuel();
    CheckBoxAvecAbsences->setChecked(BAvecAbsences);
    CheckBoxAvecOrientations->setChecked(BAvecOrientations);
    GroupBoxContenu->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionContenu") + " "));
    CheckBoxAvecAbsences->setText(AnsiToQString(TraduireCle("EcnImpBilanAnnuelAvecAbsences")));
    CheckBoxAvecOrientations->setText(AnsiToQString(TraduireCle("EcnImpBilanAnnuelAvecOrientations")));
    QRVCLImprimante1->SetA_NomEtablissement(ParametresBaseCourante().NomImprime.Texte());
    QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxContenu);
    // The choice for all classes is hidden and unticked; what remains is the pupil shown or all
    // the pupils of the list.
    QRVCLImprimante1->AfficherRessourceTout(false);
    QRVCLImprimante1->CocherRessourceTout(false);
    QRVCLImprimante1->DefinirLibelleSelection(TraduireCle("EcnImpBilanAnnuelEleveSelection"));
    QRVCLImprimante1->DefinirLibelleExtraction(TraduireCle("EcnImpBilanAnnuelTousLesEleves"));
    if (QRVCLImprimante1->RadioSelection) QRVCLImprimante1->RadioSelection->resize(150, QRVCLImprimante1->RadioSelection->height());
    if (QRVCLImprimante1->RadioExtraction) {
        QRadioButton* r = QRVCLImprimante1->RadioExtraction;
        r->setGeometry(200, r->y(), 250, r->height());
    }
    TFicheAppreciationBulletin* f = FicheAppreciationBulletin();
    const int eleves = f ? f->ComboEleve->count() : 0;
    // The single choice counts 1 pupil, or 0 when the list is empty; the other counts the whole
    // list.
    QRVCLImprimante1->DefinirNombreSelection(eleves > 0 ? 1 : 0, true);
    QRVCLImprimante1->DefinirNombreExtraction(eleves, true);
}

void TFicheImpBilanAnnuel::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsEcnImpBilanAnnuel);
    if (!p) return;
    // The set is emptied first and then written in full, so no entry from an earlier save remains.
    // With no option set available nothing is saved.
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    p->AjouterBooleen("BAvecAbsences", BAvecAbsences);
    p->AjouterBooleen("BAvecOrientations", BAvecOrientations);
}

void TFicheImpBilanAnnuel::CheckBoxAvecAbsencesClick() { BAvecAbsences = CheckBoxAvecAbsences->isChecked(); }
void TFicheImpBilanAnnuel::CheckBoxAvecOrientationsClick() { BAvecOrientations = CheckBoxAvecOrientations->isChecked(); }

void TFicheImpBilanAnnuel::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, false, TraduireCle("EcnImpBilanAnnuelTitre"));
    QRVCLImprimante1->SetSelectionPortrait(true);
}

void TFicheImpBilanAnnuel::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// Fills lignes_ for one pupil or the whole list and leaves the number of rows in
// LignesConstruites. Imprimer must have created the table and computed LignesParPage, because the
// builder works from both.
void TFicheImpBilanAnnuel::ConstruireImpressionBilanAnnuel() {
    TFicheAppreciationBulletin* f = FicheAppreciationBulletin();
    if (!f) return;
    // The cursors come back whatever happens in the build.
    TPositionSauvee classes(UniteClasses().Table()), services(UniteServices().Table()), eleves(UniteEleves().Table());
    // The class's averages and rank lists computed once for all the pupils of the run.
    GardeBilansAnnuelsClasse classements;
    // Declared before the builder that receives it, so it is still there when the builder is
    // destroyed.
    SourceEcranBilanAnnuel source;
    ConstructeurBilanAnnuel c(lignes_, LignesParPage, source, BAvecAbsences, BAvecOrientations);
    // One pupil is the fallback when the panel has no such radio or it isn't ticked. The review
    // already on screen is printed as it stands, without being recomputed.
    if (!QRVCLImprimante1->RadioExtraction || !QRVCLImprimante1->RadioExtraction->isChecked()) {
        c.AjouterBilanAnnuelEleve();
        LignesConstruites = c.NombreLignes();
        return;
    }
    // Every pupil of the list in turn; the screen goes back to the pupil it showed.
    struct Retour {
        TFicheAppreciationBulletin* f;
        int choisi;
        // Runs however the loop ends, even on an error. The signals are held back while the index
        // is restored, then ChoisirEleveAppreciation is called once to bring the first pupil's
        // review back on screen.
        ~Retour() {
            f->ComboEleve->blockSignals(true);
            f->ComboEleve->setCurrentIndex(choisi);
            f->ComboEleve->blockSignals(false);
            ChoisirEleveAppreciation();
        }
    } retour{f, f->ComboEleve->currentIndex()};
    // The same index names a pupil in the combo and in ElevesAffiches, so the loop stops at the
    // end of the shorter of the two.
    for (int i = 0; i < f->ComboEleve->count() && size_t(i) < ElevesAffiches.size(); ++i) {
        // Without the block, each change of index would set off whatever the screen has connected
        // to its pupil list. The index itself must still change, because TexteEleve prints the
        // combo's text.
        f->ComboEleve->blockSignals(true);
        f->ComboEleve->setCurrentIndex(i);
        f->ComboEleve->blockSignals(false);
        // The source reads the review in memory, so it has to be computed for this pupil before
        // the builder adds the rows.
        BilanAnnuelActualiser(ClasseCouranteAppreciation, ElevesAffiches[size_t(i)]);
        c.AjouterBilanAnnuelEleve();
        // Ends the pupil's last page, so that the next one starts on a fresh page.
        c.CompleterPageBilanAnnuel();
    }
    LignesConstruites = c.NombreLignes();
}

bool TFicheImpBilanAnnuel::Imprimer(bool apercu) {
    TQRVCLReport& r = QRVCLReport1;
    r.TitreDocument = "TAVELIN - " + TraduireCle("EcnImpBilanAnnuelTitreDocument");
    // Lets go of a table kept from an earlier run before the pointer is replaced; otherwise that
    // table would be lost.
    if (lignes_) StockageLibererTable(lignes_);
    lignes_ = CreerDocumentBilanAnnuel();
    // Peindre works out the columns from this copy while the pages are drawn, so they match the
    // rows even if the screen's options change in the meantime.
    options_ = OptionsBilanAnnuel;
    LignesConstruites = 0;
    r.SetPrinter(VyxPrinter().Handle());
    // the run's flag falls last, once the document and the printer are given back
    struct FinBilan {
        ~FinBilan() { ImpressionBilanAnnuelEnCours = false; }
    } finBilan;
    TFinPassageImpression liberer{lignes_, r};
    TFicheAppreciationBulletin* f = FicheAppreciationBulletin();
    // With no pupil in the list nothing is built, and the pages below are prepared for 0 rows.
    if (f && f->ComboEleve->count() > 0) {
        r.CalculerMiseEnPage();
        LignesParPage = r.LignesParPage;
        // A page that cannot hold the headers and one service block would never meet the page
        // checks: refused as the framework refuses a page without room.
        if (LignesParPage < LignesMinimalesBilanAnnuel(options_)) {
            AfficherMessage(true, TraduireCle("VclQrReportEspaceImpressionInsuffisant"),
                            TraduireCle("VclQrReportImpressionImpossible"), gmInformation, mbOK);
            return false;
        }
        ImpressionBilanAnnuelEnCours = true;
        PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [this] { ConstruireImpressionBilanAnnuel(); });
        // Lowered as soon as the rows exist, before the pages are prepared and shown.
        ImpressionBilanAnnuelEnCours = false;
    }
    bool imprime = false;
    if (r.PreparerPages(LignesConstruites, true)) {
        // A preview closed without printing leaves the form open, so the user can change the
        // settings and start again.
        imprime = r.LancerImpression(apercu, ConfirmerGrandeImpression(r.NombrePages));
        // printed, here or from the preview's own button: the form has done its work
        if (imprime || (apercu && r.PrintedFromPreview())) Close();
        r.LibererPages();
    }
    return imprime;
}

void TFicheImpBilanAnnuel::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    // The ten columns add up to 1854 tenths, or 185.4 mm. They are numbered from 1 in Peindre and
    // in the rows' texts, hence the k - 1 into the widths.
    for (int k = 1; k <= 10; ++k)
        bande->AjouterColonne(0, 255, kLargeurs[k - 1],
                              [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect&) {
                                  if (etat.LigneLue && lignes_) Peindre(k, b, ligne, canvas);
                              });
}

bool TFicheImpBilanAnnuel::QRVCLReport1Lire(uint32_t ligne) { return LireLigneBilanAnnuel(lignes_, ligne); }

// Draws what column k has to draw for the current row. A cell may cover several columns and rows,
// so it is drawn once, from its first column and first row, and the other calls return without
// painting. The tests with >= on the kind rely on the order of the constants: table kinds first,
// then absences, then guidance. A new kind has to be placed in the matching range.
void TFicheImpBilanAnnuel::Peindre(int k, TQRVCLBande& b, int32_t ligne, TCanvas& c) {
    const LigneBilanAnnuelImp& l = EnregistrementCourant<LigneBilanAnnuelImp>(lignes_);
    const uint8_t g = l.Genre;
    if (g == kBaVide) return;
    // Texts are asked for by column number from 1, while the row stores them from 0.
    auto texte = [&l](int colonne) { return l.Textes[size_t(colonne - 1)].Texte(); };
    // A region of columns premiere..derniere over lignes rows from this one.
    auto region = [&b, ligne](int premiere, int derniere, int lignes) {
        TRect r{};
        b.CalculerPositionColonnes(r, premiere, derniere);
        b.CalculerPositionLignes(r, ligne, ligne + lignes - 1);
        return r;
    };
    auto cellule = [&b, &c](const TRect& r, const std::string& t, uint16_t format, uint8_t bords, TColor fond, int ecart,
                            TFontStyles style = 0, TColor encre = clBlack) {
        PoliceCellule police(c, ecart);
        b.DessinerCellule(c, r, t, format, bords, fond, style, encre, false);
    };
    // Texts on the region's first row, or across it.
    auto premiereLigne = [&b, ligne](TRect r) {
        TRect h{};
        b.CalculerPositionLignes(h, ligne, ligne);
        r.Top = h.Top;
        r.Bottom = h.Bottom;
        return r;
    };
    // For a box taller than its text: the empty box is painted over the whole region first, then
    // the text on its first row only. The font is changed a second time because cellule has
    // already restored it.
    auto celluleEnTete = [&](const TRect& r, const std::string& t, uint16_t format, uint8_t bords, TColor fond, int ecart,
                             TFontStyles style = 0, TColor encre = clBlack) {
        cellule(r, "", format, bords, fond, ecart, style, encre);
        PoliceCellule police(c, ecart);
        b.DefinirPoliceCellule(c, encre, style);
        b.EcrireTexteCellule(c, premiereLigne(r), t, format | DT_VCENTER | DT_SINGLELINE, false, ".");
    };
    const uint16_t gauche = DT_LEFT, centre = DT_CENTER, droite = DT_RIGHT, milieu = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    const uint16_t enveloppe = DT_LEFT | DT_WORDBREAK;
    // The number of periods and the options decide which columns hold values and where the
    // appraisal starts, so one column number can mean different things from one review to another.
    const ColonnesBilanAnnuel cols = ColonnesValeursBilanAnnuel(l.NombrePeriodes, options_);
    const bool alpha = options_ & kBilanAnnuelOrdreAlphabetique;

    if (k == 1) {
        // Inside a grouping the first column is kept for the grouping's upright label, so the
        // service cells start at column 2. In alphabetical order there is no such label and they
        // start at 1.
        const int s = l.PositionRegroupement > 0 && !alpha ? 2 : 1;
        switch (g) {
        case kBaEleve: {
            const TRect r = region(1, 10, 1);
            celluleEnTete(r, texte(1), gauche, 0, clWhite, 2, fsBold);
            PoliceCellule police(c, 0);
            b.DefinirPoliceCellule(c, clBlack, fsBold);
            // The pupil's row holds two texts, one at each end. This second one is written without
            // a background, which would wipe out the first.
            b.EcrireTexteCellule(c, r, texte(2), droite | DT_VCENTER | DT_SINGLELINE, false, ".");
            break;
        }
        case kBaClasse: celluleEnTete(region(1, 10, 1), texte(1), gauche, 0, clWhite, 2, fsBold); break;
        case kBaTitreSection: celluleEnTete(region(1, 10, 2), texte(1), gauche, 0, clWhite, 2, fsBold); break;
        case kBaAvantEntetes: cellule(region(1, 3, 1), "", gauche, kTDG, clSilver, 0); break;
        case kBaEntetes: celluleEnTete(region(1, 3, 2), texte(1), gauche, kDBG, clSilver, 2, fsBold); break;
        case kBaService: cellule(region(s, 3, 1), texte(1), gauche | DT_VCENTER | DT_SINGLELINE, kTDG, clSilver, 2, fsBold); break;
        // A service takes four rows: one for the subject, these two for the teacher and one for
        // the class line. The border sets join them into one box.
        case kBaEnseignant: celluleEnTete(region(s, 3, 2), texte(1), gauche, kDG, clSilver, 0, 0, clPurple); break;
        case kBaClasseService: {
            if (!alpha && l.PositionRegroupement > 0 && l.FinRegroupement) {
                // The grouping's label over the four rows of each service of the run on this page.
                const int32_t premiere = std::max<int32_t>(int32_t(QRVCLReport1.LignesFixes), ligne - 4 * l.NombreRegroupement + 1);
                // The label is drawn from the run's last row, once the rows above are painted. For
                // 3 services ending at row 20 it covers 20 - 12 + 1 = 9 to 20. The start is never
                // above the first body row.
                TRect r{};
                b.CalculerPositionColonnes(r, 1, 1);
                b.CalculerPositionLignes(r, premiere, ligne);
                cellule(r, "", gauche, kTous, clSilver, 0);
                const std::string nom = l.NomRegroupement.Texte();
                PoliceCellule police(c, 1);
                // AjusterPoliceRegroupement
                while (c.TextWidth(" " + nom + " ") > r.Height() && c.Font.Size() > 1) c.Font.SetSize(c.Font.Size() - 1);
                c.Font.SetColor(clBlack);
                // The text is turned by 90 degrees, so its height is centred in the width and its
                // length in the height. In a box of 60 by 400, a text 20 high and 200 long gets
                // margins of 20 and 100.
                const int dx = (r.Width() - c.TextHeight(nom)) / 2, dy = (r.Height() - c.TextWidth(nom)) / 2;
                // The font is saved before the slanted drawing and assigned back after it, so the
                // cell drawn next starts from an unturned font.
                TFont sauvee;
                sauvee.Assign(c.Font);
                DessinerTexteIncline(c, r, dx, dy, 90, nom);
                c.Font.Assign(sauvee);
            }
            cellule(region(s, 3, 1), texte(1), droite | DT_VCENTER | DT_SINGLELINE, kDBG, clSilver, -1, 0, clRed);
            break;
        }
        case kBaMoyennesEleve: cellule(region(1, 3, 1), texte(1), droite | DT_VCENTER | DT_SINGLELINE, kTDG, kRoseEcnImpBilanAnnuel, 1); break;
        case kBaGeneraleSuivie: cellule(region(1, 3, 1), texte(1), droite | DT_VCENTER | DT_SINGLELINE, kDG, kRoseEcnImpBilanAnnuel, 1); break;
        case kBaTitreMoyennes: cellule(region(1, 3, 1), texte(1), gauche | DT_VCENTER | DT_SINGLELINE, kDG, kRoseEcnImpBilanAnnuel, 1, fsBold); break;
        case kBaGeneraleDerniere: cellule(region(1, 3, 1), texte(1), droite | DT_VCENTER | DT_SINGLELINE, kDBG, kRoseEcnImpBilanAnnuel, 1); break;
        case kBaAbsencesEntete1: cellule(region(1, 3, 1), "", gauche, kTDG, clSilver, 0); break;
        case kBaAbsencesEntete2: cellule(region(1, 3, 1), texte(1), milieu, kDG, clSilver, 1, fsBold); break;
        case kBaAbsencesEntete3: cellule(region(1, 3, 1), "", gauche, kDBG, clSilver, 0); break;
        case kBaAbsencesPeriode: celluleEnTete(region(1, 3, 2), texte(1), gauche, kTous, kGrisEcnImpBilanAnnuel, 1); break;
        case kBaOrientationHaut: cellule(region(1, 1, 1), "", gauche, kTDG, clSilver, 0); break;
        case kBaOrientationEntetes: cellule(region(1, 1, 2), "", gauche, kDBG, clSilver, 0); break;
        // The first wish's row draws the left cell for the whole block: 8 rows, enough for four
        // wishes of 2 rows each. The later wishes draw nothing in this column.
        case kBaVoeu1: cellule(region(1, 1, 8), texte(1), gauche | DT_VCENTER | DT_SINGLELINE, kTous, clSilver, 1); break;
        default: break;
        }
        return;
    }

    // Guidance, from column 2.
    if (g >= kBaOrientationHaut) {
        // Column 2 draws the guidance cells from 2 to 10 in one go, so the other columns have
        // nothing to do.
        if (k != 2) return;
        switch (g) {
        case kBaOrientationHaut:
            cellule(region(2, 6, 1), "", gauche, kTDG, clSilver, 0);
            cellule(region(7, 10, 1), "", gauche, kTDG, clSilver, 0);
            break;
        case kBaOrientationEntetes:
            cellule(region(2, 6, 1), texte(2), milieu, kDG, clSilver, 1, fsBold);
            cellule(region(7, 10, 1), texte(7), milieu, kDG, clSilver, 1, fsBold);
            break;
        case kBaOrientationBas:
            cellule(region(2, 6, 1), "", gauche, kDBG, clSilver, 0);
            cellule(region(7, 10, 1), "", gauche, kDBG, clSilver, 0);
            break;
        default:
            cellule(region(2, 2, 2), texte(2), milieu, kTous, kGrisEcnImpBilanAnnuel, 1);
            cellule(region(3, 6, 2), texte(3), enveloppe, kTous, kGrisEcnImpBilanAnnuel, 0);
            cellule(region(7, 7, 2), texte(7), milieu, kTous, kGrisEcnImpBilanAnnuel, 1);
            // Columns 8 to 10 form one cell beside all the wishes, drawn with the first one over
            // the same 8 rows as the left cell. The later wishes must not paint there.
            if (g == kBaVoeu1) cellule(region(8, 10, 8), texte(8), enveloppe, kTous, kGrisEcnImpBilanAnnuel, 0);
            break;
        }
        return;
    }

    // Absences, from column 4.
    if (g >= kBaAbsencesEntete1) {
        if (k != 4) return;
        switch (g) {
        case kBaAbsencesEntete1:
            // This heading covers two rows, so the next row, kBaAbsencesEntete2, only has column
            // 10 left to draw.
            cellule(region(4, 9, 2), texte(4), milieu, kTous, clSilver, 1, fsBold);
            cellule(region(10, 10, 1), "", gauche, kTDG, clSilver, 0);
            break;
        case kBaAbsencesEntete2: cellule(region(10, 10, 1), texte(10), milieu, kDG, clSilver, 1, fsBold); break;
        case kBaAbsencesEntete3:
            cellule(region(4, 5, 1), texte(4), milieu, kTous, clSilver, 0, fsBold);
            cellule(region(6, 7, 1), texte(6), milieu, kTous, clSilver, 0, fsBold);
            cellule(region(8, 9, 1), texte(8), milieu, kTous, clSilver, 0, fsBold);
            cellule(region(10, 10, 1), "", gauche, kDBG, clSilver, 0);
            break;
        default:
            // Three figures each take a pair of columns and the last takes column 10 alone. The
            // text is stored under the first column of each pair: 4, 6, 8 and 10.
            for (const auto& [premiere, derniere] : {std::pair{4, 5}, std::pair{6, 7}, std::pair{8, 9}, std::pair{10, 10}})
                cellule(region(premiere, derniere, 2), texte(premiere), droite | DT_VCENTER | DT_SINGLELINE, kTous, kGrisEcnImpBilanAnnuel, 1);
            break;
        }
        return;
    }

    // The table: kinds 4 to 12.
    if (k < 4) return;
    // The appraisal takes all the columns left up to 10: if it starts at 7, its cell covers 7 to
    // 10, and columns 8 to 10 stop at the test after this block.
    if (k == cols.Appreciation) {
        switch (g) {
        case kBaAvantEntetes: cellule(region(k, 10, 1), "", gauche, kTDG, clSilver, 0); break;
        case kBaEntetes: cellule(region(k, 10, 2), texte(k), milieu, kDBG, clSilver, 2, fsBold); break;
        // One cell beside the four rows of the service, with the text wrapped inside. The
        // service's other rows fall into the default case and leave it untouched.
        case kBaService: cellule(region(k, 10, 4), texte(k), enveloppe, kTous, clWhite, 0); break;
        case kBaMoyennesEleve: cellule(region(k, 10, 1), "", gauche, kTDG, kRoseEcnImpBilanAnnuel, 0); break;
        case kBaGeneraleSuivie: cellule(region(k, 10, 1), "", gauche, kDBG, kRoseEcnImpBilanAnnuel, 0); break;
        case kBaTitreMoyennes:
        case kBaGeneraleDerniere: cellule(region(k, 10, 1), "", gauche, kDBG, kRoseEcnImpBilanAnnuel, 0); break;
        default: break;
        }
        return;
    }
    if (k > cols.Appreciation) return;
    // A value column; columns 7 and 8 holding the annual average or the rank stand one tall cell
    // beside the service's rows.
    const bool haute = (k == 7 || k == 8) && (k == cols.Annuelle || k == cols.Rang);
    // The box is painted empty over the four rows, then the value is written on the first row
    // only, level with the service's name.
    if (haute && g == kBaService) {
        TRect r = region(k, k, 4);
        cellule(r, "", gauche, kTous, kGrisEcnImpBilanAnnuel, 2, fsBold);
        PoliceCellule police(c, 2);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, premiereLigne(r), texte(k), milieu, false, ".");
        return;
    }
    if (haute && k == 8 && g == kBaEnseignant) return;
    // An ordinary value column builds its four-row box in three steps: the value of the service
    // row on top, two empty rows, then the value of the class row at the bottom.
    switch (g) {
    case kBaAvantEntetes: cellule(region(k, k, 1), "", gauche, kTDG, clSilver, 0); break;
    case kBaEntetes: cellule(region(k, k, 2), texte(k), milieu, kDBG, clSilver, 2, fsBold); break;
    case kBaService: cellule(region(k, k, 1), texte(k), milieu, kTDG, kGrisEcnImpBilanAnnuel, 2, fsBold); break;
    case kBaEnseignant: cellule(region(k, k, 2), "", gauche, kDG, kGrisEcnImpBilanAnnuel, 0); break;
    case kBaClasseService: cellule(region(k, k, 1), texte(k), milieu, kDBG, kGrisEcnImpBilanAnnuel, 0); break;
    case kBaMoyennesEleve: cellule(region(k, k, 1), texte(k), milieu, kTDG, kRoseEcnImpBilanAnnuel, 2, fsBold); break;
    case kBaTitreMoyennes:
    case kBaGeneraleDerniere: cellule(region(k, k, 1), texte(k), milieu, kDBG, kRoseEcnImpBilanAnnuel, 0); break;
    case kBaGeneraleSuivie: cellule(region(k, k, 1), texte(k), milieu, kDG, kRoseEcnImpBilanAnnuel, 0); break;
    default: break;
    }
    (void)centre;
}

bool LancerImpressionBilanAnnuel(bool requeteSeule) {
    // The command is answered only while the appraisal screen is shown for all services and a
    // review exists. The pupil list isn't checked for a query, so an empty list still answers yes
    // and the refusal message appears when printing is asked for.
    if (!AppreciationBulletinAffichee || !ModeTousServices || !BilanAnnuelExiste()) return false;
    if (requeteSeule) return true;
    TFicheAppreciationBulletin* f = FicheAppreciationBulletin();
    if (!f || f->ComboEleve->count() == 0) return RefuserImpression(TraduireCle("EcnImpBilanAnnuelAucunEleve"));
    return OuvrirFicheImpression<TFicheImpBilanAnnuel>();
}

void InitialiserImpBilanAnnuel() {
    // The print command asks the annual review while it is shown.
    RegistreCoquille().AjouterRepondeurImpression("ImpBilanAnnuel", LancerImpressionBilanAnnuel);
}

void FinaliserImpBilanAnnuel() {
    if (OuverteEcnImpBilanAnnuel) OuverteEcnImpBilanAnnuel->Close();
}

} // namespace tvl
