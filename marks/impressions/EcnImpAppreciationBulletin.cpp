/*
 * Prints the marks, averages and appraisals of a pupil for a service, as one block or as a walk
 * over pupils, services or both. The form's options choose the walk; the build turns the screen's
 * current choice into a table of lines, each holding a code and one text per column. The report
 * then reads the lines back, and each column's routine picks its drawing rule from the code.
 * Building, reading and drawing share the table's one record buffer, and a running line counter
 * decides the page breaks, so the lines per page must be known before the build.
 */
#include "marks/impressions/EcnImpAppreciationBulletin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <utility>
#include <functional>

#include "basefile/EnteteBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VCLEdit.h"
#include "controls/VclDialogue.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "foundation/Times.h"
#include "marks/fiche/ChiffresAbsencesEleve.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "marks/fiche/EcnAffFicheEleve.h"
#include "marks/fiche/IndexAppreciationsEleve.h"
#include "marks/fiche/ResultatsDevoirsEleve.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/ModeleBulletinPeriode.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

// True just while the lines are being built: GardeConstruction raises it before the walk and drops
// it before the pages are prepared, so it is already down during a preview.
bool ImpressionAppreciationEnCours = false;

namespace {

using namespace vcl;

constexpr const char* kOptionsEcnImpAppreciationBulletin = "impAppreciationBulletin";
constexpr int kDevoirsParGroupe = 11;
// A value below 10000 with its star takes at most five characters, so fifty of them take at most
// 250 in one text. Four such texts give the 200 values a series can carry on its line.
constexpr size_t kValeursParTexte = 50, kValeursMax = 200;
// Marks a test for which the pupil has no numeric mark. A mark of 20 is stored as 2000, so this
// value stays apart from the marks of that scale, and the drawing skips it.
constexpr int kValeurSansNote = 9999;

// The form now open, so that the shutdown function can close it; set at the end of the constructor
// and cleared by the destructor.
TFicheImpResultatApreciation* OuverteEcnImpAppreciationBulletin = nullptr;

std::string CleEcnImpAppreciationBulletin(const char* cle) { return TraduireCle(cle); }

std::string TexteCombo(QComboBox* c) { return c ? win::FromQString(c->currentText()) : std::string(); }

std::string RognerEcnImpAppreciationBulletin(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// An unset mark gives an empty text, and the mark columns draw nothing for an empty text, not even
// a border. NoteOuTiret puts a dash instead where the box has to stay.
std::string NoteEcnImpAppreciationBulletin(TNote n) { return NoteEstRenseignee(n) ? NoteEnTexte(n, true, false) : std::string(); }
std::string NoteOuTiret(TNote n) {
    const std::string t = NoteEcnImpAppreciationBulletin(n);
    return t.empty() ? "-" : t;
}
// A mark as the graph reads it, units x 100 + hundredths; `sinon` when it is not a numeric mark.
int ValeurGraphe(TNote n, int sinon) { return NoteEstNumerique(n) ? int(NoteUnites(n)) * 100 + int(NoteCentiemes(n)) : sinon; }

// One decimal with the user's separator, as the marks beside them.
std::string ChiffreEcnImpAppreciationBulletin(float v) { return FormaterNombre(double(v), 1, SeparateurDecimal); }

// Genre 1 has three terms and genre 2 two semesters; any other genre has a single continuous
// period, whatever k is. A k beyond the first ones falls on the last term or semester.
const char* ClePeriode(uint8_t genre, int k) {
    if (genre == 1) return k == 1 ? "EcnAffAppreciationBulletinTrimestre1" : k == 2 ? "EcnAffAppreciationBulletinTrimestre2"
                                                                               : "EcnAffAppreciationBulletinTrimestre3";
    if (genre == 2) return k == 1 ? "EcnAffAppreciationBulletinSemestre1" : "EcnAffAppreciationBulletinSemestre2";
    return "EcnAffAppreciationBulletinContinue";
}

// Without a current class the genre is 3, which the callers treat as neither terms nor semesters.
uint8_t GenreClasse() { return ClasseCouranteAppreciation ? LireGenreNotationClasse(ClasseCouranteAppreciation) : 3; }


constexpr const char* kClesColonnes[] = {"EcnAffAppreciationBulletinAppreciationA", "EcnAffAppreciationBulletinAppreciationB",
                                         "EcnAffAppreciationBulletinAppreciationC"};

// The text is masked when the index asks for it and the connected teacher is neither of the two
// teachers it names; either of them still gets the full text.
bool TexteMasquePourImpression() {
    return IndexAppreciations.Masquer && ProfesseurConnecte != IndexAppreciations.Professeur &&
           ProfesseurConnecte != IndexAppreciations.AutreProfesseur;
}

// The appraisal the index names for (period, column), "-" when none or empty.
std::string AppreciationIndex(uint32_t periode, uint8_t colonne) {
    // The index is searched by period and column, not by position. The text stays empty when the
    // record's routine does not run, and then comes out as the same dash as a missing entry.
    const ElementIndexAppreciations* e = TrouverElementIndexAppreciations(periode, colonne);
    if (!e) return "-";
    std::string t;
    SurEnregistrement(UniteAppreciations(), e->Appreciation, [&] { AppreciationTexteCourant(TexteMasquePourImpression(), t); });
    return t.empty() ? "-" : t;
}

bool ServiceEstPrincipal(uint32_t service) {
    bool principal = false;
    SurEnregistrement(UniteServices(), service, [&] { principal = ServiceCourant().Principal != 0; });
    return principal;
}

// The position in the services combo of its first real service.
int PremierService() { return TousServicesPropose ? 1 : 0; }

// Restores the building flag and the screen's redraw however the run ends.
struct GardeConstruction {
    // The two flags are set together for the length of one build. The destructor writes false and
    // not the earlier values, so two guards must not be nested: the inner one would lower the
    // flags for the rest of the outer build.
    GardeConstruction() {
        ImpressionAppreciationEnCours = true;
        HoteFiche.ImpressionEnCours = true;
    }
    ~GardeConstruction() {
        ImpressionAppreciationEnCours = false;
        HoteFiche.ImpressionEnCours = false;
    }
};

} // namespace

// ---- page arithmetic ---------------------------------------------------------------------------

uint32_t LignesCompleterPage(uint32_t numero, uint32_t p) {
    // The counter starts at 1, so a fresh page begins when it is one past a multiple of p. With p
    // = 40 and the counter at 45, the remainder is 5 and 36 blank lines bring the counter to 81,
    // which is 2 x 40 + 1. A p of 0 must be caught first because of the modulo.
    if (p == 0 || numero % p == 0) return 0;
    return p - numero % p + 1;
}

// Says whether n more lines pass the end of the page. With p = 40, a counter at 18 and n = 22 the
// sum is 40 and the lines still fit; at 19 the sum is 41 and they do not. A request larger than a
// page overflows wherever the counter stands.
bool ReservationDeborde(uint32_t numero, uint32_t p, uint32_t n) { return p != 0 && p < n + numero % p; }

// ---- form ----------------------------------------------------------------------------------------

TFicheImpResultatApreciation::TFicheImpResultatApreciation(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpResultatApreciation");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.TailleMin = 6, .TailleMax = 30});
    RelierFicheImpression(this);

    GroupBoxOptions = vcl::Child<QGroupBox>(this, "GroupBoxOptions");
    auto radio = [this](const char* nom, int y) {
        auto* r = new QRadioButton(GroupBoxOptions);
        r->setObjectName(nom);
        r->setGeometry(12, y, 440, 20);
        // Qt emits clicked for the user's action and not for setChecked, so filling the buttons
        // from the saved options does not write those options back.
        QObject::connect(r, &QRadioButton::clicked, this, [this] { ImpClick(); });
        return r;
    };
    Imp1 = radio("Imp1", 20);
    Imp2 = radio("Imp2", 42);
    Imp3 = radio("Imp3", 64);
    Imp4 = radio("Imp4", 86);
    ImprimerLeGraphe = vcl::Child<QCheckBox>(GroupBoxOptions, "ImprimerLeGraphe").Bounds(12, 114, 440, 20);
    QObject::connect(ImprimerLeGraphe, &QCheckBox::clicked, this, [this] { ImprimerLeGrapheClick(); });
    GroupBoxOptions->resize(470, 142);
    Imp1->setChecked(OptionsImp.Imp1);
    ImprimerLeGraphe->setChecked(OptionsImp.Graphe);

    // FormCreate: the second reason wins when both are true.
    TFicheAppreciationBulletin* e = FicheAppreciationBulletin();
    if (!e || e->ComboEleve->count() == 0 || EleveCourantAppreciation() == 0) Erreur = "Aucune élève n'a été sélectionné.";
    if (!e || e->ComboService->count() == 0 || ServiceCourantAppreciation() == 0) Erreur = "Aucune service n'a été sélectionné.";
    // The literals above are UTF-8, while the form's other texts are in the program's byte
    // encoding, so the reason is converted once after the choice is made. An empty reason stays
    // empty.
    Erreur = win::FromQString(QString::fromUtf8(Erreur.c_str()));
    OuverteEcnImpAppreciationBulletin = this;
}

TFicheImpResultatApreciation::~TFicheImpResultatApreciation() {
    LibererLignesImpression();
    // The pointer is cleared just when it still names this form, so destroying an older form does
    // not forget a newer one.
    if (OuverteEcnImpAppreciationBulletin == this) OuverteEcnImpAppreciationBulletin = nullptr;
}

void TFicheImpResultatApreciation::ChargerOptionsImpAppreciationBulletin() {
    // Without a stored set of properties, each option takes its default: the graph is on and the
    // first choice, the current pupil and service, is selected. The panel's own settings are
    // loaded from the same set.
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsEcnImpAppreciationBulletin);
    if (p) QRVCLImprimante1->ChargerProprietes(p, false);
    auto b = [p](const char* cle, bool defaut) { return p ? p->LireBooleen(cle, defaut) : defaut; };
    OptionsImp.Graphe = b("ImprimerLeGrapheLoc", true);
    OptionsImp.Imp1 = b("Imp1Loc", true);
    OptionsImp.Imp2 = b("Imp2Loc", false);
    OptionsImp.Imp3 = b("Imp3Loc", false);
    OptionsImp.Imp4 = b("Imp4Loc", false);
}

void TFicheImpResultatApreciation::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 520, 419, CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinAppreciationsDeBulletin"));
    // The options must be loaded before the buttons are set further down, since the buttons take
    // their state from OptionsImp.
    ChargerOptionsImpAppreciationBulletin();
    QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxOptions);
    QRVCLImprimante1->SetA_NomEtablissement(ParametresBaseCourante().NomImprime.Texte());
    GroupBoxOptions->setTitle(AnsiToQString(" " + CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinOption") + " "));
    // A checked radio button of an exclusive group ignores setChecked(false). The switch is made
    // by the call that passes true, which also unchecks the former button, so the four calls end
    // on the saved choice.
    Imp1->setChecked(OptionsImp.Imp1);
    Imp2->setChecked(OptionsImp.Imp2);
    Imp3->setChecked(OptionsImp.Imp3);
    Imp4->setChecked(OptionsImp.Imp4);
    ImprimerLeGraphe->setChecked(OptionsImp.Graphe);
    TFicheAppreciationBulletin* e = FicheAppreciationBulletin();
    const int nombreEleves = e ? e->ComboEleve->count() : 0;
    // The combo may begin with an entry that is not a real service, and PremierService skips it.
    // The max keeps the count at 0 when the combo is empty.
    const int nombreServices = e ? std::max(0, e->ComboService->count() - PremierService()) : 0;
    Imp1->setText(AnsiToQString(CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinImp1") + " (1)"));
    Imp2->setText(AnsiToQString(CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinImp2") + " (" + std::to_string(nombreEleves) + ")"));
    Imp3->setText(AnsiToQString(CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinImp3") + " (" + std::to_string(nombreServices) + ")"));
    // The product of the two counts as they stand: 25 pupils and 3 services show 75. It is worked
    // out from the combos, before any walk, so the blocks built can differ when a service has
    // another list of pupils.
    Imp4->setText(AnsiToQString(CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinImp4") + " (" + std::to_string(nombreEleves * nombreServices) + ")"));
    ImprimerLeGraphe->setText(AnsiToQString(CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinImprimerLaGraphe")));
}

void TFicheImpResultatApreciation::FormActivate() {
    // printed from the preview window: nothing more to do here
    if (QRVCLReport1.PrintedFromPreview()) Close();
}

void TFicheImpResultatApreciation::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsEcnImpAppreciationBulletin);
    if (!p) return;
    // The set is emptied before anything is written, then the panel writes its settings and the
    // form adds its own. Emptying it after SauverProprietes would lose the panel's part.
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    p->AjouterBooleen("ImprimerLeGrapheLoc", OptionsImp.Graphe);
    p->AjouterBooleen("Imp1Loc", OptionsImp.Imp1);
    p->AjouterBooleen("Imp2Loc", OptionsImp.Imp2);
    p->AjouterBooleen("Imp3Loc", OptionsImp.Imp3);
    p->AjouterBooleen("Imp4Loc", OptionsImp.Imp4);
}

void TFicheImpResultatApreciation::ImpClick() {
    // All four states are read on each click, because the button that loses its check emits no
    // clicked signal of its own.
    OptionsImp.Imp1 = Imp1->isChecked();
    OptionsImp.Imp2 = Imp2->isChecked();
    OptionsImp.Imp3 = Imp3->isChecked();
    OptionsImp.Imp4 = Imp4->isChecked();
}

void TFicheImpResultatApreciation::ImprimerLeGrapheClick() { OptionsImp.Graphe = ImprimerLeGraphe->isChecked(); }

void TFicheImpResultatApreciation::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinBILANANNUEL"));
    QRVCLImprimante1->SetSelectionPortrait(true);
}

void TFicheImpResultatApreciation::QRVCLImprimante1ClickButton(uint32_t bouton) {
    // the options as they stand are kept for the next opening
    if (bouton == 3) {
        // FormClose saves OptionsImp and not the buttons, so the states are copied here before the
        // button's action is carried out.
        ImprimerLeGrapheClick();
        ImpClick();
    }
    RepondreBoutonImpression(*this, bouton);
}

// One run: lay the page out, build the table of lines, prepare the pages, then preview or print.
// It returns what LancerImpression answered, and false when there is no room for a line or when
// the pages could not be prepared.
bool TFicheImpResultatApreciation::Imprimer(bool apercu) {
    TQRVCLReport& r = QRVCLReport1;
    QRVCLImprimante1->SetA_TitrePrecisPage(" ");
    r.TitreDocument = "TAVELIN - Appreciation bulletin";
    r.LignesFixes = 1;
    // The printer is set before the layout is computed, because the number of lines per page is
    // taken from that layout and the build needs it for its page breaks.
    r.SetPrinter(VyxPrinter().Handle());
    TFinPassageImpression liberer{lignes_, r};
    r.CalculerMiseEnPage();
    LignesParPage = r.LignesParPage;
    if (LignesParPage == 0) {
        // the page arithmetic needs a page: said as the framework says it
        AfficherMessage(true, CleEcnImpAppreciationBulletin("VclQrReportEspaceImpressionInsuffisant"), CleEcnImpAppreciationBulletin("VclQrReportImpressionImpossible"), gmInformation,
                        mbOK);
        return false;
    }
    CreerLignesImpression();
    {
        // The inner scope ends the guard right after the build, so the flags are no longer raised
        // while the pages are prepared and the preview is open.
        GardeConstruction garde;
        PatienterPendantProcedure(CleEcnImpAppreciationBulletin("TvlConstTraitementEnCours"), [this] { ConstruireImpressionAppreciationsBulletin(); });
    }
    bool imprime = false;
    if (r.PreparerPages(NombreLignesDocument(), true)) {
        imprime = r.LancerImpression(apercu, ConfirmerGrandeImpression(r.NombrePages));
        if (imprime) Close();
        // back from the preview window, as when the form is activated again
        if (apercu) FormActivate();
        // The pages are released after the preview or the printing has returned, and just in the
        // branch where they were prepared.
        r.LibererPages();
    }
    return imprime;
}

// ---- line document -------------------------------------------------------------------------------

void TFicheImpResultatApreciation::CreerLignesImpression() {
    // An earlier table is freed first, so a second run starts with an empty document. The new
    // table must exist before Tampon is used, and its record is zeroed before any text is
    // assigned.
    LibererLignesImpression();
    tvl::CreerLignesImpression<LigneImpression>(lignes_);
    std::memset(&Tampon(), 0, sizeof(LigneImpression));
    numero_ = 1;
}

void TFicheImpResultatApreciation::LibererLignesImpression() {
    if (lignes_) StockageLibererTable(lignes_);
    // Clearing the pointer lets this be called twice, as happens when a table is freed before a
    // new run and again by the destructor.
    lignes_ = nullptr;
}

// The one record buffer of the table. Methods keep a reference to it across AjouterLigne calls, so
// they rely on it staying in place as long as the table lives. Reading another line replaces its
// contents.
LigneImpression& TFicheImpResultatApreciation::Tampon() const { return EnregistrementCourant<LigneImpression>(lignes_); }

uint32_t TFicheImpResultatApreciation::NumeroLigneCourante() const { return numero_; }

uint32_t TFicheImpResultatApreciation::NombreLignesDocument() const { return lignes_ ? StockageNombreRecords(lignes_) : 0; }

const LigneImpression* TFicheImpResultatApreciation::LireLigne(uint32_t position) const {
    // Moving to a position loads that line into the shared buffer, so the returned pointer is good
    // until the next read or change of the buffer. No table, or no such position, gives null.
    if (!lignes_ || !StockageAllerALaPosition(lignes_, 1, position)) return nullptr;
    return &Tampon();
}

void TFicheImpResultatApreciation::ViderLigneImpression() {
    // Clears the code and the texts but leaves Numero, which AjouterLigne sets itself.
    LigneImpression& l = Tampon();
    l.Code.Affecter("");
    for (auto& t : l.Textes) t.Affecter("");
}

void TFicheImpResultatApreciation::AjouterLigne() {
    LigneImpression& l = Tampon();
    // The counter is raised before the line is stored, so with a start at 1 the first line is
    // number 2. The buffer is cleared afterwards, which is why callers fill in just the texts they
    // need: nothing of the previous line remains.
    l.Numero = ++numero_;
    StockageAjouterRecord(lignes_);
    ViderLigneImpression();
}

void TFicheImpResultatApreciation::AjouterLigneVide() {
    // Clearing first means that texts already placed in the buffer but not yet added are lost; a
    // pending line must be added before this is called.
    ViderLigneImpression();
    AjouterLigne();
}

void TFicheImpResultatApreciation::EcrireColonneDevoir(int j, const std::string& texte) {
    // Test column j goes into text j + 2, which band column j + 3 draws: j = 1 gives Textes[3] and
    // column 4, j = 11 gives Textes[13] and column 14. The first three columns hold the title, the
    // average and the count. Any other j is ignored.
    if (j >= 1 && j <= kDevoirsParGroupe) Tampon().Textes[size_t(j + 2)].Affecter(texte);
}

void TFicheImpResultatApreciation::CompleterPage() {
    // The number of blanks is worked out once, as the loop starts. Computing it again at each turn
    // would go wrong, since each blank line moves the counter.
    for (uint32_t k = LignesCompleterPage(numero_, LignesParPage); k > 0; --k) AjouterLigneVide();
}

void TFicheImpResultatApreciation::ReserverLignes(uint32_t n) {
    // Keeps the next n lines on one page. When they do not fit, blanks run to the next page and a
    // heading marked as a continuation is repeated there. With 40 lines a page, a counter at 25
    // and n = 22, 16 blanks take it to 41, then the heading and its blank line take it to 43.
    if (!ReservationDeborde(numero_, LignesParPage, n)) return;
    const uint32_t vides = LignesParPage - numero_ % LignesParPage + 1;
    for (uint32_t k = 0; k < vides; ++k) AjouterLigneVide();
    TFicheAppreciationBulletin* e = FicheAppreciationBulletin();
    ViderLigneImpression();
    LigneImpression& l = Tampon();
    l.Code.Affecter("ST");
    l.Textes[0].Affecter(TexteCombo(e ? e->ComboEleve : nullptr) + " - " + RognerEcnImpAppreciationBulletin(TexteCombo(e ? e->ComboService : nullptr)) + "  " +
                         "(suite)");
    l.Textes[1].Affecter(CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinClasse") + TexteCombo(e ? e->ComboClasse : nullptr));
    AjouterLigne();
    AjouterLigneVide();
}

void TFicheImpResultatApreciation::ConstruireImpressionAppreciationsBulletin() {
    TFicheAppreciationBulletin* e = FicheAppreciationBulletin();
    // Each choice made below changes the screen's own combos, and ConstruireBlocEleveService reads
    // its pupil and service from that screen state, so the walks must put the choice back when
    // they end.
    if (!e || !lignes_ || LignesParPage == 0) return;
    numero_ = 1;
    ViderLigneImpression();
    QComboBox* eleves = e->ComboEleve;
    QComboBox* services = e->ComboService;
    // a walk left by an error puts the screen back on what it showed
    struct Retablir {
        QComboBox *eleves, *services;
        int eleve, service;
        int erreurs = std::uncaught_exceptions();
        ~Retablir() {
            // The number of exceptions in flight is compared with the one at creation, so this
            // acts when the build is left by an exception. On a normal end the walks have already
            // restored the choice themselves.
            if (std::uncaught_exceptions() <= erreurs) return;
            // The service comes before the pupil because applying a service can change the list of
            // pupils. Each index is held to the last entry; on an empty combo it becomes -1, which
            // Qt takes as no selection.
            for (auto [c, i] : {std::pair{services, service}, std::pair{eleves, eleve}}) {
                c->blockSignals(true);
                c->setCurrentIndex(std::min(i, c->count() - 1));
                c->blockSignals(false);
                if (c == services) ChoisirServiceAppreciation();
            }
            ChoisirEleveAppreciation();
        }
    } retablir{eleves, services, eleves->currentIndex(), services->currentIndex()};
    // the combos chosen without their change events: each choice is applied once, here
    const auto choisir = [](QComboBox* c, int i) {
        c->blockSignals(true);
        c->setCurrentIndex(i);
        c->blockSignals(false);
    };
    // Prints a block for each pupil of the combo as it stands now, padding after each so that the
    // next starts on a new page. The fourth option calls it once per service, after that service
    // has been applied.
    const auto parcourirEleves = [&] {
        const int avant = eleves->currentIndex();
        for (int i = 0; i < eleves->count(); ++i) {
            choisir(eleves, i);
            ChoisirEleveAppreciation();
            ConstruireBlocEleveService();
            CompleterPage();
        }
        choisir(eleves, avant);
        ChoisirEleveAppreciation();
    };
    // A single block needs no padding after it, since nothing follows it.
    if (Imp1->isChecked()) ConstruireBlocEleveService();
    if (Imp2->isChecked()) parcourirEleves();
    if (Imp3->isChecked()) {
        const int avant = services->currentIndex();
        const uint32_t eleve = EleveCourantAppreciation();
        // The pupil's attendance is checked over 365 days, from the calendar's first day to the
        // one 364 days later.
        const double debut = LireCalendrier().PremierJour;
        for (int d = PremierService(); d < services->count(); ++d) {
            choisir(services, d);
            const uint32_t service = ServiceCourantAppreciation();
            // Services the pupil does not follow are passed over before being applied, which
            // spares loading their data. The combo is already moved at this point, but the choice
            // is restored after the loop.
            if (!service || !EleveSuitServiceEntreDates(eleve, service, ClasseCouranteAppreciation, debut, debut + 364)) continue;
            // the pupil stays chosen when the service's list has him
            ChoisirServiceAppreciation();
            if (EleveCourantAppreciation() != eleve) continue;
            ConstruireBlocEleveService();
            CompleterPage();
        }
        choisir(services, avant);
        ChoisirServiceAppreciation();
    }
    if (Imp4->isChecked()) {
        const int avantService = services->currentIndex();
        const uint32_t eleveAvant = EleveCourantAppreciation();
        for (int d = PremierService(); d < services->count(); ++d) {
            choisir(services, d);
            ChoisirServiceAppreciation();
            parcourirEleves();
        }
        choisir(services, avantService);
        ChoisirServiceAppreciation();
        // The pupil is looked up by his identifier and not by his old position, because each
        // service applied may have changed the list. If he is not in it, the combo keeps its
        // current choice.
        for (int i = 0; i < int(ElevesAffiches.size()); ++i)
            if (ElevesAffiches[size_t(i)] == eleveAvant) choisir(eleves, i);
        ChoisirEleveAppreciation();
    }
}

// Adds the whole block for the pupil and service now chosen: the heading, the marks by period, the
// year, then the optional sections. Without a pupil or a service it adds nothing.
void TFicheImpResultatApreciation::ConstruireBlocEleveService() {
    TFicheAppreciationBulletin* e = FicheAppreciationBulletin();
    if (!e) return;
    const uint32_t service = ServiceCourantAppreciation();
    if (!EleveCourantAppreciation() || !service) return;
    const uint8_t genre = GenreClasse();
    LigneImpression& l = Tampon();
    ViderLigneImpression();
    l.Code.Affecter("ST");
    l.Textes[0].Affecter(TexteCombo(e->ComboEleve) + " - " + RognerEcnImpAppreciationBulletin(TexteCombo(e->ComboService)));
    l.Textes[1].Affecter(CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinClasse") + " " + TexteCombo(e->ComboClasse));
    AjouterLigne();
    AjouterLigneVide();
    l.Code.Affecter("DIV");
    l.Textes[0].Affecter(CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinNotesetmoyennes"));
    AjouterLigne();

    const bool principal = ServiceEstPrincipal(service);
    const std::vector<ResultatDevoirEleve>& rangs = ResultatsDevoirsEleve();
    const ResultatsAnneeEleve& annee = ResultatsAnnee;
    // The two series run on through all periods, giving one curve for the year, and devoirs keeps
    // how many tests came from each period so that the graph can separate them. Both get a value
    // for the same tests, so they keep the same length.
    std::vector<int> serieEleve, serieClasse;
    std::array<int, 3> devoirs{};
    for (int k = 1; k <= 3; ++k) {
        // the period's own row: first of its period, with date 0
        size_t pos = rangs.size();
        for (size_t i = 0; i < rangs.size(); ++i)
            if (rangs[i].Periode == uint32_t(k) && rangs[i].Date <= 0) {
                pos = i;
                break;
            }
        if (pos == rangs.size()) continue;
        int t = 0;
        // The tests of a period follow its own row directly and have a date above 0, so the count
        // stops at the first row that breaks this. A period without tests prints nothing.
        for (size_t i = pos + 1; i < rangs.size() && rangs[i].Periode == uint32_t(k) && rangs[i].Date > 0; ++i) ++t;
        if (t == 0) continue;
        devoirs[size_t(k - 1)] = t;
        const ResultatDevoirEleve& moyennes = rangs[pos];
        const std::string nom = CleEcnImpAppreciationBulletin(ClePeriode(genre, k));
        AjouterLigneVide();
        // Eleven tests fit across the page, and further ones go into another group of lines below.
        // With 14 tests there are two groups: the first takes 11 tests and the second the other 3.
        const int groupes = t / kDevoirsParGroupe + 1;
        for (int g = 0; g < groupes; ++g) {
            const bool premier = g == 0;
            // the rows of this group that belong to the period, by test column
            std::array<const ResultatDevoirEleve*, kDevoirsParGroupe> rg{};
            for (int j = 1; j <= kDevoirsParGroupe; ++j) {
                // The tests start right after the period's row at pos. In the second group (g = 1)
                // column 1 is row pos + 12. A column past the last test keeps a null pointer and
                // is left blank.
                const size_t i = pos + size_t(g * kDevoirsParGroupe + j);
                if (i < rangs.size() && rangs[i].Periode == uint32_t(k) && rangs[i].Date > 0) rg[size_t(j - 1)] = &rangs[i];
            }
            ViderLigneImpression();
            l.Code.Affecter("DATE");
            for (int j = 1; j <= kDevoirsParGroupe; ++j)
                if (rg[size_t(j - 1)]) EcrireColonneDevoir(j, DateEnTexteCourt(rg[size_t(j - 1)]->Date));
            AjouterLigne();

            // The first group carries the period's average and count. Later groups use the codes
            // ending in VIDE, whose title cell spans the first three columns because those two
            // texts are empty.
            l.Code.Affecter(premier ? "VERT" : "VERTVIDE");
            if (premier) {
                std::string titre = nom;
                if (annee.CoefficientsDifferents) titre += " (" + MoyenneEnTexte(TNote(annee.CoefficientsPeriodes[size_t(k - 1)]), true) + ")";
                l.Textes[0].Affecter(titre);
                l.Textes[1].Affecter(CleEcnImpAppreciationBulletin("EcnAffAppreciationBulletinMoyenne"));
                l.Textes[2].Affecter(CleEcnImpAppreciationBulletin("EcnAffAppreciationBulletinNombre"));
            } else {
                l.Textes[0].Affecter(nom + " " + CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinSuite"));
            }
            for (int j = 1; j <= kDevoirsParGroupe; ++j)
                if (const ResultatDevoirEleve* r = rg[size_t(j - 1)])
                    EcrireColonneDevoir(j, principal && !r->SousMatiere.empty() ? r->SousMatiere : "-");
            AjouterLigne();

            l.Code.Affecter(premier ? "ELEVE" : "ELEVEVIDE");
            l.Textes[0].Affecter(TexteNomEleveAbrege());
            if (premier) {
                l.Textes[1].Affecter(NoteOuTiret(moyennes.Eleve));
                l.Textes[2].Affecter(std::to_string(CompterNotesEleve(k)));
            }
            for (int j = 1; j <= kDevoirsParGroupe; ++j)
                if (const ResultatDevoirEleve* r = rg[size_t(j - 1)]) {
                    EcrireColonneDevoir(j, NoteOuTiret(r->Eleve));
                    // A missing mark is recorded with the special value instead of being left out,
                    // so that each test keeps its place along the graph.
                    serieEleve.push_back(ValeurGraphe(r->Eleve, kValeurSansNote));
                }
            AjouterLigne();

            l.Code.Affecter(premier ? "NOTE" : "NOTEVIDE");
            l.Textes[0].Affecter(TexteClasseAppreciation());
            if (premier) {
                l.Textes[1].Affecter(NoteOuTiret(moyennes.Moyenne));
                l.Textes[2].Affecter(std::to_string(CompterMoyennesClasse(k)));
            }
            for (int j = 1; j <= kDevoirsParGroupe; ++j)
                if (const ResultatDevoirEleve* r = rg[size_t(j - 1)]) {
                    EcrireColonneDevoir(j, NoteEcnImpAppreciationBulletin(r->Moyenne));
                    // Here a missing class average becomes 0, unlike the pupil's series: the class
                    // is drawn as a filled area, which then drops to the axis at this test.
                    serieClasse.push_back(ValeurGraphe(r->Moyenne, 0));
                }
            AjouterLigne();

            // Two lines with the same layout: the highest marks, then the lowest. They have no
            // count of their own, so that cell holds a dash.
            for (int extreme = 0; extreme < 2; ++extreme) {
                l.Code.Affecter(premier ? "NOTE" : "NOTEVIDE");
                l.Textes[0].Affecter(CleEcnImpAppreciationBulletin(extreme == 0 ? "EcnAffAppreciationBulletinMHaute" : "EcnAffAppreciationBulletinMBasse"));
                if (premier) {
                    l.Textes[1].Affecter(NoteOuTiret(extreme == 0 ? moyennes.Haute : moyennes.Basse));
                    l.Textes[2].Affecter("-");
                }
                for (int j = 1; j <= kDevoirsParGroupe; ++j)
                    if (const ResultatDevoirEleve* r = rg[size_t(j - 1)]) EcrireColonneDevoir(j, NoteEcnImpAppreciationBulletin(extreme == 0 ? r->Haute : r->Basse));
                AjouterLigne();
            }
        }
    }

    // the year
    AjouterLigneVide();
    // An empty DATE line is needed even without dates: the title cells of the following VERT line
    // reach one row up and cover it.
    l.Code.Affecter("DATE");
    AjouterLigne();
    l.Code.Affecter("VERT");
    l.Textes[0].Affecter(CleEcnImpAppreciationBulletin("EcnAffAppreciationBulletinAnnee"));
    l.Textes[1].Affecter(CleEcnImpAppreciationBulletin("EcnAffAppreciationBulletinMoyenne"));
    l.Textes[2].Affecter(CleEcnImpAppreciationBulletin("EcnAffAppreciationBulletinNombre"));
    AjouterLigne();
    l.Code.Affecter("ELEVE");
    l.Textes[0].Affecter(TexteNomEleveAbrege());
    l.Textes[1].Affecter(NoteOuTiret(annee.Eleve));
    l.Textes[2].Affecter(std::to_string(CompterNotesEleveAnnee()));
    AjouterLigne();
    l.Code.Affecter("NOTE");
    l.Textes[0].Affecter(TexteClasseAppreciation());
    l.Textes[1].Affecter(NoteOuTiret(annee.Classe));
    l.Textes[2].Affecter(std::to_string(CompterMoyennesClasseAnnee()));
    AjouterLigne();
    l.Code.Affecter("NOTE");
    l.Textes[0].Affecter(CleEcnImpAppreciationBulletin("EcnAffAppreciationBulletinMHaute"));
    l.Textes[1].Affecter(NoteOuTiret(annee.Haute));
    l.Textes[2].Affecter("-");
    AjouterLigne();
    l.Code.Affecter("NOTE");
    l.Textes[0].Affecter(CleEcnImpAppreciationBulletin("EcnAffAppreciationBulletinMBasse"));
    l.Textes[1].Affecter(NoteOuTiret(annee.Basse));
    l.Textes[2].Affecter("-");
    AjouterLigne();
    AjouterLigneVide();

    AjouterSectionAppreciations();
    if (AdministrationEcrans.AutoriseAccesOrientation()) AjouterSectionOrientations();
    if (!ModeEnseignant()) AjouterSectionAbsences();
    if (ImprimerLeGraphe->isChecked()) AjouterLigneGraphe(serieEleve, serieClasse, devoirs);
    // The sections move through shared tables and rewrite AbsencesVS, so the current pupil is
    // applied again before the block ends.
    ChoisirEleveAppreciation();
}

void TFicheImpResultatApreciation::AjouterSectionAppreciations() {
    // Room for three periods: the title and its blank take 2 lines, each period takes 5 (headings,
    // three blanks, contents), and the yearly appraisal takes 5 with its four blanks, which makes
    // 2 + 15 + 5 = 22.
    ReserverLignes(22);
    LigneImpression& l = Tampon();
    l.Code.Affecter("DIV");
    l.Textes[0].Affecter(CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinAppreciations"));
    AjouterLigne();
    AjouterLigneVide();
    TFicheAffFicheEleve* fiche = FicheAffFicheEleve();
    if (!fiche) return;
    const uint32_t classe = ClasseCouranteAppreciation;
    const uint8_t genre = GenreClasse();
    // where the texts of n appraisal columns go: Texte2, then Texte9 (two) or Texte7 and Texte11 (three)
    const std::array<std::array<size_t, 3>, 3> places{{{1, 0, 0}, {1, 8, 0}, {1, 6, 10}}};
    for (int k = 1; k <= fiche->NombrePeriodes; ++k) {
        // Terms use periods 1 to 3 and semesters 4 and 5, so the second semester is 2 + 3 = 5. Any
        // other genre uses the yearly period.
        const uint32_t periode = genre == 1 ? uint32_t(k) : genre == 2 ? uint32_t(k) + 3 : kPeriodeAnnee;
        const uint32_t modele = ModeleBulletinDePeriode(classe, periode);
        std::vector<int> colonnes;
        std::vector<std::string> titres;
        // The labels are read while the template is the current record. Hidden columns are left
        // out, but the real column number is kept beside each title, because the appraisals are
        // looked up by it later.
        SurEnregistrement(UniteBulletins(), modele, [&] {
            const Bulletin& b = BulletinCourant();
            const int nb = std::clamp(b.NombreRubriquesProfesseurs, 0, kNombreRubriquesProfesseurs);
            for (int c = 1; c <= nb && c <= 3; ++c)
                if (b.Professeurs[c - 1].Affichee) {
                    std::string libelle;
                    BulletinLibelleAppreciationProfesseur(c, libelle);
                    colonnes.push_back(c);
                    titres.push_back(CleEcnImpAppreciationBulletin(kClesColonnes[c - 1]) + " " + libelle);
                }
        });
        // a template showing no column still gets one box, empty
        const size_t n = std::max<size_t>(1, colonnes.size());
        ViderLigneImpression();
        l.Code.Affecter("TITREAPP" + std::to_string(n));
        // The dash makes the first cell non-empty so that its box is drawn; the drawing puts no
        // text in it.
        l.Textes[0].Affecter("-");
        for (size_t j = 0; j < colonnes.size(); ++j) l.Textes[places[n - 1][j]].Affecter(titres[j]);
        AjouterLigne();
        // The contents are drawn upwards from their own line over the three rows before it, so
        // these blanks must come first. Together they give each text a box four lines high.
        for (int v = 0; v < 3; ++v) AjouterLigneVide();
        l.Code.Affecter("CONTENUAPP" + std::to_string(n));
        l.Textes[0].Affecter(CleEcnImpAppreciationBulletin(ClePeriode(genre, k)));
        // read by (period, column): a missing appraisal or the evolution row never moves the others
        for (size_t j = 0; j < n; ++j)
            l.Textes[places[n - 1][j]].Affecter(j < colonnes.size() ? AppreciationIndex(periode, uint8_t(colonnes[j])) : "-");
        AjouterLigne();
    }
    // Three of these blanks lie under the yearly appraisal's box, as above, and the fourth leaves
    // a gap after the last period.
    for (int v = 0; v < 4; ++v) AjouterLigneVide();
    l.Code.Affecter("CONTENUAPP1");
    l.Textes[0].Affecter(CleEcnImpAppreciationBulletin("EcnImpAppreciationBulletinAnnuelle"));
    std::string annuelle;
    if (const ElementIndexAppreciations* a = TrouverElementIndexAppreciations(kPeriodeIndexAnnuelle, kColonneAnnuelle))
        SurEnregistrement(UniteAppreciationsAnnuelles(), a->Appreciation,
                          [&] { annuelle = AppreciationAnnuelleCourante().Texte.Texte(); });
    // The yearly text is cut at 150 bytes, and an empty one becomes a dash so that its box is
    // still drawn.
    l.Textes[1].Affecter(annuelle.empty() ? "-" : annuelle.substr(0, 150));
    AjouterLigne();
}

void TFicheImpResultatApreciation::AjouterSectionOrientations() {
    // Three lines for the title with the blanks around it, one for the column headings and up to
    // six wishes: 3 + 1 + 6 = 10.
    ReserverLignes(10);
    AjouterLigneVide();
    LigneImpression& l = Tampon();
    l.Code.Affecter("DIV");
    l.Textes[0].Affecter("Orientations ");
    AjouterLigne();
    AjouterLigneVide();
    l.Code.Affecter("TITREORI");
    l.Textes[0].Affecter("-");
    l.Textes[1].Affecter(CleEcnImpAppreciationBulletin("EcnAffFicheEleveDemandesFamilles"));
    l.Textes[8].Affecter(CleEcnImpAppreciationBulletin("EcnAffFicheEleveConseilDeClasse"));
    AjouterLigne();
    const uint8_t genre = GenreClasse();
    const bool periodes = genre == 1 || genre == 2;
    const uint32_t eleve = EleveCourantAppreciation();
    // The searches below move the current orientation record, so its position is saved first.
    TPositionSauvee position(UniteOrientationsEleve().Table());
    // the label of a wish, "  " and its speciality
    const auto libelleVoeu = [] {
        const OrientationEleve& o = OrientationEleveCourante();
        return OrientationDonnees.LibelleOrientation(o.Orientation) + "  " + OrientationDonnees.LibelleSpecialite(o.Specialite);
    };
    for (int i = 1; i <= (periodes ? 6 : 3); ++i) {
        // Wishes are numbered 1 to 3 in each half: i = 5 gives (5 - 1) % 3 + 1 = 2. The first line
        // of each half has its own code, because its first and last cells span the three lines.
        const uint32_t w = uint32_t(i - 1) % 3 + 1;
        ViderLigneImpression();
        l.Code.Affecter(w == 1 ? "PERIODEORI" : "CONTENUORI");
        if (i == 1 || i == 4) {
            const char* cle = nullptr;
            // With terms, the two halves are headed by the second and the third term; with
            // semesters, by the first and the second. A class with neither has one half of three
            // lines.
            if (genre == 1) cle = i == 1 ? "EcnAffAppreciationBulletinTrimestre2" : "EcnAffAppreciationBulletinTrimestre3";
            else if (genre == 2) cle = i == 1 ? "EcnAffAppreciationBulletinSemestre1" : "EcnAffAppreciationBulletinSemestre2";
            else if (i == 1) cle = "EcnAffAppreciationBulletinContinue";
            if (cle) l.Textes[0].Affecter(CleEcnImpAppreciationBulletin(cle));
        }
        const uint8_t type = periodes ? (i <= 3 ? 1 : 2) : 2;
        if (eleve && OrientationsEleveTrouver(eleve, w, type)) {
            std::string avis;
            TexteAvisOrientationCourt(OrientationEleveCourante().Avis, avis);
            l.Textes[1].Affecter(std::to_string(w) + " - " + libelleVoeu());
            l.Textes[8].Affecter(avis.empty() ? "-" : avis);
        } else {
            l.Textes[1].Affecter("-");
            l.Textes[8].Affecter("-");
        }
        // This search and the next one move the current record, so they come after the wish itself
        // has been written. Their result goes into the tenth text, which is drawn across the three
        // lines of the half.
        if (i == 1 && eleve && OrientationsEleveTrouver(eleve, 1, periodes ? 3 : 4))
            l.Textes[9].Affecter(CleEcnImpAppreciationBulletin("EcnAffFicheEleveAvis") + libelleVoeu());
        if (i == 4 && eleve && OrientationsEleveTrouver(eleve, 1, 4))
            l.Textes[9].Affecter(CleEcnImpAppreciationBulletin("EcnAffFicheEleveDecision") + libelleVoeu());
        AjouterLigne();
    }
}

void TFicheImpResultatApreciation::AjouterSectionAbsences() {
    // Three lines for the title with the blanks around it, and one for each of up to three
    // periods.
    ReserverLignes(6);
    AjouterLigneVide();
    LigneImpression& l = Tampon();
    l.Code.Affecter("DIV");
    l.Textes[0].Affecter("Absences et retards");
    AjouterLigne();
    AjouterLigneVide();
    // the block's own pupil: the figures the sheet last left may be another pupil's
    {
        TPositionSauvee eleves(UniteEleves().Table());
        // The figures are reset before the pupil is looked up, so if he is not found the lines do
        // not show those of someone else. They are copied into AbsencesVS inside this scope, and
        // the loop below no longer needs the pupil's record.
        AbsencesVS = ChiffresAbsencesVS{};
        if (StockageAllerAuRecord(UniteEleves().Table(), EleveCourantAppreciation())) DefinirLibellesPeriodesClasse();
    }
    const int n = std::min<int>(NombrePeriodesAffichees, int(AbsencesVS.Periodes.size()));
    for (int k = 0; k < n; ++k) {
        const TypeAffichageAbsencesVS& a = AbsencesVS.Periodes[size_t(k)];
        ViderLigneImpression();
        l.Code.Affecter("ABSENCES");
        l.Textes[0].Affecter(a.Libelle + "  : " + ChiffreEcnImpAppreciationBulletin(a.DemiJournees));
        if (a.NonJustifiees != 0)
            l.Textes[1].Affecter(" dont " + ChiffreEcnImpAppreciationBulletin(a.NonJustifiees) + " " + CleEcnImpAppreciationBulletin("EcnAffAbsenceVSNonRecevables"));
        l.Textes[9].Affecter(CleEcnImpAppreciationBulletin("EcnAffAbsenceVSRetards") + " : " + ChiffreEcnImpAppreciationBulletin(a.Retards));
        AjouterLigne();
    }
}

void TFicheImpResultatApreciation::AjouterLigneGraphe(const std::vector<int>& eleve, const std::vector<int>& classe,
                                                      const std::array<int, 3>& devoirs) {
    // The graph takes a single line in the table but is drawn over 22 rows, and those further rows
    // are not counted by the line counter. It must therefore stay the last section of a block, or
    // later lines would be printed over it.
    ReserverLignes(27);
    AjouterLigneVide();
    LigneImpression& l = Tampon();
    l.Code.Affecter("DIV");
    l.Textes[0].Affecter("Graphe de progression");
    AjouterLigne();
    AjouterLigneVide();
    char code[32];
    // The counts have a fixed width of two so that LireLigneGraphe can find them by position.
    // Three periods with 5, 12 and 3 tests give "GRAPHE3 512 3", with the counts at 7, 9 and 11.
    // The clamps keep a larger number from shifting the others.
    std::snprintf(code, sizeof code, "GRAPHE%d%2d%2d%2d", std::clamp(NombrePeriodesAffichees, 0, 9), std::clamp(devoirs[0], 0, 99),
                  std::clamp(devoirs[1], 0, 99), std::clamp(devoirs[2], 0, 99));
    l.Code.Affecter(code);
    // Writes the length of a series, then its values in four texts of up to fifty, each value
    // closed by a star. A series of 60 puts 50 in the first text and 10 in the second. Values
    // beyond 200 are not written.
    const auto ecrire = [&l](const std::vector<int>& serie, size_t nombre, size_t premier) {
        l.Textes[nombre].Affecter(std::to_string(serie.size()));
        for (size_t t = 0; t < 4; ++t) {
            std::string s;
            for (size_t i = t * kValeursParTexte; i < std::min(serie.size(), (t + 1) * kValeursParTexte); ++i)
                s += std::to_string(serie[i]) + "*";
            l.Textes[premier + t].Affecter(s);
        }
    };
    ecrire(eleve, 1, 2);
    ecrire(classe, 6, 7);
    AjouterLigne();
}

// ---- graph ----------------------------------------------------------------------------------------

SeriesGraphe LireLigneGraphe(const LigneImpression& l) {
    SeriesGraphe s;
    const std::string code = l.Code.Texte();
    const auto nombre = [&code](size_t debut) {
        // A code too short for the field gives 0. The padding space is passed over, so " 5" reads
        // as 5.
        if (code.size() < debut + 2) return 0;
        int v = 0;
        for (size_t i = debut; i < debut + 2; ++i)
            if (code[i] >= '0' && code[i] <= '9') v = v * 10 + (code[i] - '0');
        return v;
    };
    s.DevoirsPeriodes = {nombre(7), nombre(9), nombre(11)};
    const auto lire = [&l](size_t nombre, size_t premier) {
        std::vector<int> v;
        const std::string n = l.Textes[nombre].Texte();
        // The announced length is held between 0 and 200, and reading ends there or when the texts
        // run out of stars. A damaged length can therefore not make the series longer than the
        // values present.
        const size_t attendus = std::min<size_t>(n.empty() ? 0 : size_t(std::max(0, std::atoi(n.c_str()))), kValeursMax);
        for (size_t t = 0; t < 4 && v.size() < attendus; ++t) {
            const std::string texte = l.Textes[premier + t].Texte();
            size_t debut = 0;
            for (size_t fin; v.size() < attendus && (fin = texte.find('*', debut)) != std::string::npos; debut = fin + 1)
                v.push_back(std::atoi(texte.substr(debut, fin - debut).c_str()));
        }
        return v;
    };
    s.Eleve = lire(1, 2);
    s.Classe = lire(6, 7);
    return s;
}

// The scale has 21 steps of h, with the mark 20 one step below the top and 0 on the axis. With T =
// 0 and h = 10, a mark of 12.50 is 1250 and falls at (21 - 12.5) x 10 = 85.
int GeometrieGraphe::Y(int v) const { return T + int(std::lround((21.0 - v / 100.0) * h)); }

// Puts a line half a step after the last test of a period. With 5, 4 and 3 tests and m = 12, lines
// follow tests 5 and 9; the last test gets none because the loop stops at m - 1. A period without
// tests does not double a line, as the conditions are joined by "or".
std::vector<int> GeometrieGraphe::Separateurs(const SeriesGraphe& s, int m) const {
    std::vector<int> x;
    const int c1 = s.DevoirsPeriodes[0], c2 = s.DevoirsPeriodes[1], c3 = s.DevoirsPeriodes[2];
    for (int i = 1; i <= m - 1; ++i)
        if (i == c1 || i == c1 + c2 || i == c1 + c2 + c3) x.push_back(L + g + (i - 1) * pas + pas / 2);
    return x;
}

// Everything is in whole pixels derived from the rectangle. A width of 2400 gives a margin of 60,
// a point radius of 10 and, for 14 tests, a step of 2340 / 13 = 180. A single test has a step of
// 0, which avoids dividing by zero.
GeometrieGraphe CalculerGeometrieGraphe(const vcl::TRect& r, int m) {
    GeometrieGraphe geo;
    geo.L = r.Left, geo.T = r.Top, geo.R = r.Right, geo.B = r.Bottom;
    geo.g = (geo.R - geo.L) / 40;
    geo.pas = m >= 2 ? (geo.R - geo.L - geo.g) / (m - 1) : 0;
    geo.h = (geo.B - geo.T) / 20;
    geo.rayon = (geo.R - geo.L) / 240;
    return geo;
}

// The order of drawing matters: the class's filled area hides the grid, so the grid is drawn again
// over it, then come the axis, the pupil's line, the points and finally the period separators.
// Without any value nothing is drawn.
void DessinerGrapheProgression(vcl::TCanvas& c, const vcl::TRect& r, const SeriesGraphe& s) {
    const int m = int(std::max(s.Eleve.size(), s.Classe.size()));
    if (m == 0) return;
    const GeometrieGraphe geo = CalculerGeometrieGraphe(r, m);
    const int bas = geo.T + 21 * geo.h;
    const auto grille = [&] {
        c.Pen.Color = clGray;
        c.Pen.Style = TPenStyle::psSolid;
        for (int k = 0; k <= 20; ++k) {
            c.MoveTo(geo.L + geo.g, geo.T + (k + 1) * geo.h);
            c.LineTo(geo.R, geo.T + (k + 1) * geo.h);
        }
    };
    grille();
    c.Font.SetColor(clBlack);
    const bool transparent = c.TransparentText;
    c.TransparentText = true;
    // The labels run from 20 at the top to 0 on the axis, each raised by half a step to sit level
    // with its grid line.
    for (int k = 0; k <= 20; ++k) c.TextOut(geo.L, geo.T + (k + 1) * geo.h - geo.h / 2, std::to_string(20 - k));
    c.TransparentText = transparent;
    // the class's area down to the axis
    if (!s.Classe.empty()) {
        std::vector<TPoint> zone;
        for (size_t i = 0; i < s.Classe.size(); ++i) zone.push_back({geo.X(int(i)), geo.Y(s.Classe[i])});
        // The outline follows the class's averages, goes down to the axis at the right, back along
        // it to the margin and up to the first point, so that the area below the curve is filled.
        zone.push_back({geo.R, bas});
        zone.push_back({geo.L + geo.g, bas});
        zone.push_back(zone.front());
        c.Pen.Color = clSilver;
        c.Brush.Style = TBrushStyle::bsSolid;
        c.Brush.Color = clSilver;
        c.Polygon(zone);
    }
    grille();
    c.Pen.Color = clBlack;
    c.MoveTo(geo.L + geo.g, geo.T);
    c.LineTo(geo.L + geo.g, bas);
    bool premier = true;
    for (size_t i = 0; i < s.Eleve.size(); ++i) {
        // A test without a mark is skipped, so the line runs straight from the mark before it to
        // the one after it. The first mark found starts the line with a move instead of a stroke.
        if (s.Eleve[i] == kValeurSansNote) continue;
        if (premier) c.MoveTo(geo.X(int(i)), geo.Y(s.Eleve[i]));
        else c.LineTo(geo.X(int(i)), geo.Y(s.Eleve[i]));
        premier = false;
    }
    const auto point = [&](int i, int v) {
        c.Ellipse(Rect(geo.X(i) - geo.rayon, geo.Y(v) - geo.rayon, geo.X(i) + geo.rayon, geo.Y(v) + geo.rayon));
    };
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = clSilver;
    for (size_t i = 0; i < s.Classe.size(); ++i)
        if (s.Classe[i] != kValeurSansNote) point(int(i), s.Classe[i]);
    c.Brush.Color = clBlack;
    for (size_t i = 0; i < s.Eleve.size(); ++i)
        if (s.Eleve[i] != kValeurSansNote) point(int(i), s.Eleve[i]);
    c.Pen.Color = clRed;
    for (int x : geo.Separateurs(s, m)) {
        c.MoveTo(x, geo.T);
        c.LineTo(x, geo.B);
    }
    c.Pen.Color = clBlack;
}

// ---- page band -----------------------------------------------------------------------------------

void TFicheImpResultatApreciation::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // Old columns are removed first, so defining the band again does not add a second set of
    // fourteen. Column k draws text k - 1 of the line: title, average, count, then the eleven
    // tests.
    bande->LibererColonnes();
    const double largeurs[3] = {300, 115, 68};
    for (int k = 1; k <= 14; ++k)
        bande->AjouterColonne(0, 255, k <= 3 ? largeurs[k - 1] : 129,
                              [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                  // The heading row, a row for which no line was read, and a call
                                  // made without a table leave the cell untouched.
                                  if (etat.LigneTitre || !etat.LigneLue || !lignes_) return;
                                  DessinerCelluleLigne(b, k, ligne, c, rect);
                              });
}

// Loads the line into the shared buffer, from which the fourteen column routines then draw; it
// must run before them for each row.
bool TFicheImpResultatApreciation::QRVCLReport1Lire(uint32_t ligne) { return LireLigne(ligne) != nullptr; }

namespace {

constexpr TColor kGrisClairImp = 0xE2E2E2;

// One cell as a kind's rule draws it: the span (columns and rows relative to the band row), the fill,
// the borders, the style and the format of the text.
struct RegleCellule {
    int PremiereColonne = 0, DerniereColonne = 0;  // 0: the routine's own column
    bool Lignes = false;
    int DeLigne = 0, ALigne = 0;
    bool Remplir = false;
    TColor Fond = clWhite;
    uint8_t Bords = 0;
    bool Gras = false;
    int Police = 0;
    int Format = 0;
    bool TiretVide = false;
};

// Turns a rule's format number into text flags. Format 16 is the one that wraps, used for the
// appraisals; any number not listed gives text at the top left.
uint16_t DrapeauxFormat(int format) {
    switch (format) {
    case 1: return DT_CENTER | DT_TOP;
    case 2: return DT_RIGHT | DT_TOP;
    case 4: return DT_LEFT | DT_VCENTER;
    case 5: return DT_CENTER | DT_VCENTER;
    case 16: return DT_LEFT | DT_TOP | DT_WORDBREAK;
    default: return DT_LEFT | DT_TOP;
    }
}

// Fills first, then writes, and draws the borders last so that neither the fill nor the text
// covers them. The box is drawn even when the text is empty. The rule widens a copy of the
// rectangle, so the caller's cell stays as it was.
void AppliquerRegle(TQRVCLBande& b, int32_t ligne, TCanvas& c, const TRect& rect, const RegleCellule& regle, const std::string& texte) {
    TRect r = rect;
    if (regle.PremiereColonne) b.CalculerPositionColonnes(r, regle.PremiereColonne, regle.DerniereColonne);
    // never above the band's first row
    if (regle.Lignes) b.CalculerPositionLignes(r, std::max(0, ligne + regle.DeLigne), ligne + regle.ALigne);
    if (regle.Remplir) b.RemplirFondCellule(c, r, regle.Fond, true);
    const int taille = c.Font.Size();
    // The size is a change relative to the font in place, so the size read above is put back after
    // the text. Otherwise a rule of -1 would shrink the font a little more with each cell.
    if (regle.Police) c.Font.SetSize(std::max(1, taille + regle.Police));
    b.DefinirPoliceCellule(c, clBlack, regle.Gras ? fsBold : 0);
    // A dash can be there just to make a cell non-empty so that its box is drawn; such rules drop
    // it before writing.
    const std::string t = regle.TiretVide && texte == "-" ? std::string() : texte;
    if (!t.empty()) b.EcrireTexteCellule(c, r, t, DrapeauxFormat(regle.Format), false, "");
    c.Font.SetSize(taille);
    c.Font.SetStyle(0);
    if (regle.Bords) TQRVCLBande::TracerBordsCellule(c, r, regle.Bords, clBlack);
}

bool Commence(const std::string& s, const char* prefixe) { return s.rfind(prefixe, 0) == 0; }

// The appraisal count after "TITREAPP" or "CONTENUAPP".
int NombreApp(const std::string& code, size_t apres) { return std::atoi(code.substr(std::min(apres, code.size()), 2).c_str()); }

constexpr uint8_t kB15 = 15, kB13 = 13, kB7 = 7;

RegleCellule Regle(std::initializer_list<int> colonnes, bool remplir, TColor fond, uint8_t bords, bool gras, int format) {
    RegleCellule r;
    // An empty list leaves the routine's own column, and two numbers give the first and last
    // column of the span. Any other length is treated like an empty one.
    if (colonnes.size() == 2) {
        r.PremiereColonne = *colonnes.begin();
        r.DerniereColonne = *(colonnes.begin() + 1);
    }
    r.Remplir = remplir;
    r.Fond = fond;
    r.Bords = bords;
    r.Gras = gras;
    r.Format = format;
    return r;
}
// The rows are counted from the line being drawn: -3 to 0 covers the three rows above and the line
// itself, 0 to 2 the line and the two below.
RegleCellule SurLignes(RegleCellule r, int de, int a) {
    r.Lignes = true;
    r.DeLigne = de;
    r.ALigne = a;
    return r;
}
RegleCellule Tiret(RegleCellule r) {
    r.TiretVide = true;
    return r;
}
RegleCellule PoliceEcnImpAppreciationBulletin(RegleCellule r, int d) {
    r.Police = d;
    return r;
}

} // namespace

// Picks the rule for one cell from the line's code and the column. Columns 1, 2 and 3 have their
// own rules, then come the cells that span several test columns, then the plain test columns. An
// empty text ends the routine without drawing, apart from the graph line.
void TFicheImpResultatApreciation::DessinerCelluleLigne(TQRVCLBande& b, int colonne, int32_t ligne, TCanvas& c, TRect& rect) {
    LigneImpression& l = Tampon();
    const std::string code = l.Code.Texte();
    const std::string texte = l.Textes[size_t(colonne - 1)].Texte();
    const TColor onglet = CouleurOngletCourant();
    const auto dessiner = [&](const RegleCellule& r, const std::string& t) { AppliquerRegle(b, ligne, c, rect, r, t); };
    // Recognises the lines of a later group of tests, such as "NOTEVIDE", whose title spans three
    // columns. The length is checked first because compare needs a valid starting position.
    const bool vide = code.size() >= 4 && code.compare(code.size() - 4, 4, "VIDE") == 0;

    if (colonne == 1) {
        // the graph's data are in the other texts: the first column draws it whatever its own text
        if (Commence(code, "GRAPHE")) {
            TRect r = rect;
            b.CalculerPositionColonnes(r, 1, 14);
            b.CalculerPositionLignes(r, ligne, ligne + 21);
            const SeriesGraphe s = LireLigneGraphe(l);
            // The values have been copied into s, so the buffer is cleared before the other
            // columns are drawn. Without this, columns 2 to 11 would print the raw numbers over
            // the graph.
            ViderLigneImpression();
            DessinerGrapheProgression(c, r, s);
            return;
        }
        if (texte.empty()) return;
        if (code == "ST") {
            dessiner(PoliceEcnImpAppreciationBulletin(Regle({1, 8}, false, clWhite, 0, true, 0), 1), texte);
            // The first column writes both texts of a heading, the second one aligned right over
            // the full width, which is why column 2 returns at once for this code.
            dessiner(PoliceEcnImpAppreciationBulletin(Regle({1, 14}, false, clWhite, 0, true, 2), 1), l.Textes[1].Texte());
        } else if (code == "DIV") dessiner(SurLignes(PoliceEcnImpAppreciationBulletin(Regle({1, 5}, false, clWhite, 0, true, 0), 1), 0, 1), texte);
        else if (code == "VERT" || code == "VERTVIDE")
            dessiner(SurLignes(vide ? Regle({1, 3}, true, onglet, kB15, true, 4) : Regle({}, true, onglet, kB15, true, 4), -1, 0), texte);
        else if (code == "ELEVE" || code == "ELEVEVIDE")
            dessiner(vide ? Regle({1, 3}, true, kGrisClairImp, kB15, true, 0) : Regle({}, true, kGrisClairImp, kB15, true, 0), texte);
        else if (code == "NOTE" || code == "NOTEVIDE")
            dessiner(vide ? Regle({1, 3}, true, kGrisClairImp, kB15, false, 0) : Regle({}, true, kGrisClairImp, kB15, false, 0), texte);
        else if (Commence(code, "TITREAPP") || code == "TITREORI") dessiner(Regle({}, true, kGrisClairImp, kB15, false, 0), "");
        else if (Commence(code, "CONTENUAPP")) dessiner(Tiret(SurLignes(Regle({}, true, kGrisClairImp, kB15, true, 4), -3, 0)), texte);
        else if (code == "PERIODEORI") dessiner(SurLignes(Regle({}, true, kGrisClairImp, kB15, true, 4), 0, 2), texte);
        else if (code == "ABSENCES") dessiner(Regle({1, 9}, false, clWhite, 0, true, 0), texte);
        else dessiner(Regle({}, false, clWhite, 0, false, 0), texte);
        return;
    }
    if (texte.empty()) return;
    if (colonne == 2) {
        if (code == "ST") return;
        const int n = Commence(code, "TITREAPP") ? NombreApp(code, 8) : Commence(code, "CONTENUAPP") ? NombreApp(code, 10) : 0;
        // The last column of the first appraisal box: 14 when it is alone, 8 beside one other and
        // 6 beside two. The next boxes then start in columns 9, or 7 and 11, where the build has
        // put their texts.
        const int fin = n == 1 ? 14 : n == 2 ? 8 : 6;
        if (code == "VERT") dessiner(PoliceEcnImpAppreciationBulletin(SurLignes(Regle({}, true, onglet, kB15, false, 4), -1, 0), -1), texte);
        else if (code == "ELEVE") dessiner(Regle({}, true, clYellow, kB15, true, 2), texte);
        else if (code == "NOTE") dessiner(Regle({}, true, clYellow, kB15, false, 2), texte);
        else if (Commence(code, "TITREAPP")) dessiner(Regle({2, fin}, true, kGrisClairImp, kB15, false, 1), texte);
        else if (Commence(code, "CONTENUAPP")) dessiner(Tiret(SurLignes(Regle({2, fin}, false, clWhite, kB15, false, 16), -3, 0)), texte);
        else if (code == "TITREORI") dessiner(Tiret(Regle({2, 8}, true, kGrisClairImp, kB15, false, 0)), texte);
        else if (code == "PERIODEORI" || code == "CONTENUORI") dessiner(Tiret(Regle({2, 8}, false, clWhite, kB15, false, 0)), texte);
        else if (code == "ABSENCES") dessiner(Regle({2, 9}, false, clWhite, 0, true, 0), texte);
        else dessiner(Regle({}, false, clWhite, 0, false, 0), texte);
        return;
    }
    if (colonne == 3) {
        if (code == "VERT") dessiner(PoliceEcnImpAppreciationBulletin(SurLignes(Regle({}, true, onglet, kB15, false, 4), -1, 0), -1), texte);
        else if (code == "ELEVE") dessiner(Regle({}, true, kGrisClairImp, kB15, true, 2), texte);
        else if (code == "NOTE") dessiner(Regle({}, true, kGrisClairImp, kB15, false, 2), texte);
        else dessiner(Regle({}, false, clWhite, 0, false, 0), texte);
        return;
    }
    // the test columns' exceptions first
    const int titre = Commence(code, "TITREAPP") ? NombreApp(code, 8) : 0;
    const int contenu = Commence(code, "CONTENUAPP") ? NombreApp(code, 10) : 0;
    // Draws a heading or a text box over the given columns. It is called for an appraisal line
    // alone, so when it is not a heading it is a contents line, drawn up over the three blank
    // rows.
    const auto appreciation = [&](int premiere, int derniere) {
        if (titre) dessiner(Regle({premiere, derniere}, true, kGrisClairImp, kB15, false, 1), texte);
        else dessiner(Tiret(SurLignes(Regle({premiere, derniere}, false, clWhite, kB15, false, 16), -3, 0)), texte);
    };
    // These returns must come before the general rules, which know nothing of spans: a text in the
    // seventh column of an appraisal line would otherwise be drawn in a single narrow cell.
    if (colonne == 7 && (titre == 3 || contenu == 3)) return appreciation(7, 10);
    if (colonne == 9 && (titre == 2 || contenu == 2)) return appreciation(9, 14);
    if (colonne == 11 && (titre == 3 || contenu == 3)) return appreciation(11, 14);
    if (colonne == 9 && code == "TITREORI") return dessiner(Tiret(Regle({9, 14}, true, kGrisClairImp, kB15, false, 0)), texte);
    if (colonne == 9 && (code == "PERIODEORI" || code == "CONTENUORI")) return dessiner(Tiret(Regle({}, false, clWhite, kB15, false, 0)), texte);
    // The opinion or decision is written on the first line of a half and drawn over its three
    // lines, as the period's name is in the first column.
    if (colonne == 10 && code == "PERIODEORI") return dessiner(SurLignes(Regle({10, 14}, false, clWhite, kB15, false, 4), 0, 2), texte);
    if (colonne == 10 && code == "ABSENCES") return dessiner(Regle({10, 14}, false, clWhite, 0, false, 0), texte);
    if (code == "DATE") dessiner(PoliceEcnImpAppreciationBulletin(Regle({}, true, kGrisClairImp, kB13, false, 1), -1), texte);
    else if (code == "VERT" || code == "VERTVIDE") dessiner(PoliceEcnImpAppreciationBulletin(Regle({}, true, kGrisClairImp, kB7, false, 0), -1), texte);
    else if (code == "ELEVE" || code == "ELEVEVIDE" || code == "NOTE" || code == "NOTEVIDE") dessiner(Regle({}, false, clWhite, kB15, false, 2), texte);
    else dessiner(Regle({}, false, clWhite, 0, false, 0), texte);
}

// ---- print command ------------------------------------------------------------------------------

bool LancerImpressionAppreciationBulletin(bool requeteSeule) {
    // The command is refused when the appraisal screen is not shown or shows all services at once,
    // since a block needs one service. With requeteSeule the answer is given without opening the
    // form.
    if (!AppreciationBulletinAffichee || !FicheAppreciationBulletin() || ModeTousServices) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpResultatApreciation>();
}

void InitialiserImpAppreciationBulletin() {
    // The print command asks the pupil appraisal screen while it is shown.
    RegistreCoquille().AjouterRepondeurImpression("ImpAppreciationBulletin", LancerImpressionAppreciationBulletin);
}

void FinaliserImpAppreciationBulletin() {
    // Closes a form still open at shutdown; with none open there is nothing to do.
    if (OuverteEcnImpAppreciationBulletin) OuverteEcnImpAppreciationBulletin->Close();
}

} // namespace tvl
