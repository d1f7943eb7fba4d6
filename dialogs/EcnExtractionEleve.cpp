/*
 * Lets the user choose which pupils to extract, then adds them to, removes them from or puts them
 * in the pupil list. The choices live in one global set of criteria, reached through C(), and the
 * widgets only mirror it. A click handler changes that set and then calls
 * AfficherCriteresExtraction, which redraws the form from it. Because edits go straight to the
 * global set, they outlive the form, even after a cancel. The flag miseAJour_ is raised during
 * construction and redraws, so that handlers testing it ignore changes made by the code.
 * OuvrirExtractionEleves must fill the form before showing it.
 */
#include "dialogs/EcnExtractionEleve.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <set>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/Civilites.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffSaisieMaitreDeStage.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/ExtractionEleves.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/DialoguesPourDonnees.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

// Set by OuvrirExtractionEleves while the form is open and cleared by the form's destructor, so it
// is null whenever no form opened that way is alive.
TFicheExtractionEleve* FicheExtractionEleve = nullptr;

namespace {

// Only families whose Genre equals this value are offered in CBFamille.
constexpr uint8_t kGenreFamilleEleves = 3;

QString Q_EcnExtractionEleve(const std::string& t) { return win::ToQString(t); }
std::string TexteEcnExtractionEleve(const char* cle) { return TraduireCle(cle); }
// Returns a reference, not a copy: whatever a handler writes through C() changes the shared
// criteria at once.
CriteresExtractionEleve& C() { return CriteresExtractionEleves; }

// Seeks the record and builds its name as a std::string before garde is destroyed, so the result
// does not depend on the record staying current. An absent table, number 0 or a failed seek gives
// an empty string.
template <class T, class F> std::string NomDe(TUniteTable& u, uint32_t numero, F&& nom) {
    if (!u.Table() || numero == 0) return {};
    TPositionSauvee garde(u.Table());
    return StockageAllerAuRecord(u.Table(), numero) ? nom(EnregistrementCourant<T>(u.Table())) : std::string();
}

// The slot decides which table the number belongs to, as the same number can exist in several. The
// default branch serves the three option slots, whose values are subjects.
std::string NomValeur(int emplacement, uint32_t n) {
    switch (emplacement) {
    case kCritereClasses: return NomDe<Classe>(UniteClasses(), n, [](const Classe& r) { return r.Nom.Texte(); });
    case kCritereGroupes: return NomDe<Groupe>(UniteGroupes(), n, [](const Groupe& r) { return r.Nom.Texte(); });
    case kCritereNiveaux: return NomDe<Niveau>(UniteNiveaux(), n, [](const Niveau& r) { return r.Nom.Texte(); });
    case kCritereRegimes: return NomDe<RegimeEleve>(UniteRegimesEleve(), n, [](const RegimeEleve& r) { return r.Libelle.Texte(); });
    case kCritereEtablissements:
        return NomDe<Etablissement>(UniteEtablissements(), n, [](const Etablissement& r) { return r.Nom.Texte(); });
    case kCritereStatuts: return NomDe<Enumeration>(UniteEnumerations(), n, [](const Enumeration& r) { return r.Libelle.Texte(); });
    default: return NomDe<Matiere>(UniteMatieres(), n, [](const Matiere& r) { return r.Libelle.Texte(); });
    }
}

// Les valeurs qu'au moins un élève tient (0 quand un élève n'en a pas).
std::set<uint32_t> ValeursTenues(int emplacement) {
    std::set<uint32_t> v;
    TUniteTable& u = UniteEleves();
    if (!u.Table()) return v;
    ParcourirNumeros(u.Table(), [&] {
        const Eleve& e = EleveCourant();
        // Any slot other than regimes and statuses falls into the last branch, so call this only
        // for those two and for establishments.
        v.insert(emplacement == kCritereRegimes ? e.AnneeCourante.Regime
                 : emplacement == kCritereStatuts ? e.Statut
                                                  : e.DernierEtablissement);
        return false;
    });
    return v;
}

// The predicate takes no argument: it reads the current record, so it must look at the same table
// as u, as the callers do with GroupeCourant and NiveauCourant.
uint32_t CompterNommes(TUniteTable& u, const std::function<bool()>& nomme) {
    uint32_t n = 0;
    if (!u.Table()) return 0;
    ParcourirNumeros(u.Table(), [&] {
        n += nomme() ? 1 : 0;
        return false;
    });
    return n;
}

// Sums up one set as text: the word for all, the word for none, the single value's name in
// brackets, or a fraction. With 12 classes, 12 chosen gives the "all" word, 0 the "none" word, and
// 3 gives "(3/12)".
std::string TexteCompte(int emplacement) {
    const std::set<uint32_t>& e = C().Ensemble(emplacement);
    uint32_t nombre = uint32_t(e.size()), total = 0;
    std::set<uint32_t> valeurs = e;
    switch (emplacement) {
    case kCritereClasses: total = ClassesCompterNonHistoriques(); break;
    case kCritereGroupes: total = CompterNommes(UniteGroupes(), [] { return GroupeCourant().Nom.Longueur > 0; }); break;
    case kCritereNiveaux: total = CompterNommes(UniteNiveaux(), [] { return NiveauCourant().Nom.Longueur > 0; }); break;
    case kCritereRegimes:
    case kCritereStatuts:
    case kCritereEtablissements: {
        // These three criteria are counted against the values pupils really hold, not against the
        // whole table. If pupils hold {0, 2, 5} and {2, 5, 9} is chosen, 9 is dropped, nombre is
        // 2, total is 3 and the text is "(2/3)".
        const std::set<uint32_t> tenues = ValeursTenues(emplacement);
        total = uint32_t(tenues.size());
        valeurs.clear();
        for (uint32_t v : e)
            if (tenues.count(v)) valeurs.insert(v);
        nombre = uint32_t(valeurs.size());
        break;
    }
    default: total = UniteMatieres().Compter() + 1; break; // la ligne « sans option » comprise
    }
    // Chooses the gender of the word for "all". The comparison relies on the option slots being
    // numbered after all the masculine ones.
    const bool feminin = emplacement == kCritereClasses || emplacement >= kCritereOptions1;
    // Without the test on total, an empty table with an empty selection (0 == 0) would read as
    // "all"; with it, that case falls through to "none".
    if (nombre == total && total > 0) return TexteEcnExtractionEleve(feminin ? "EcnExtractionEleveToutes" : "EcnExtractionEleveTous");
    if (nombre == 0) return TexteEcnExtractionEleve(emplacement == kCritereClasses ? "EcnExtractionEleveAucune" : "EcnExtractionEleveAucun");
    if (nombre == 1) {
        // Read from valeurs and not from e: for regimes, statuses and establishments, e may also
        // contain a value no pupil holds, and that one could come first.
        const uint32_t v = *valeurs.begin();
        // 0 means the pupil has no value, and NomValeur returns an empty string for it, so a text
        // of its own is needed to avoid showing "()".
        if (v == 0) {
            const char* cle = emplacement == kCritereRegimes         ? "EcnExtractionEleveSansRegime"
                              : emplacement == kCritereStatuts        ? "EcnExtractionEleveSansStatut"
                              : emplacement == kCritereEtablissements ? "EcnLstSelectionSansEtablissement"
                                                                      : "EcnExtractionEleveSansOption";
            return "(" + TexteEcnExtractionEleve(cle) + ")";
        }
        return "(" + NomValeur(emplacement, v) + ")";
    }
    return "(" + std::to_string(nombre) + "/" + std::to_string(total) + ")";
}

// La petite liste à cocher sur un ensemble de critères ; vrai sur Valider.
bool ChoisirDansListe(int emplacement) {
    // The set is copied into the LongSet e, which goes to the fill function and later takes back
    // the ticked values. The criteria themselves stay untouched until the user validates.
    std::set<uint32_t>& ensemble = C().Ensemble(emplacement);
    LongSet e{};
    LongSetInitialiser(e);
    for (uint32_t v : ensemble) LongSetAjouter(v, e);
    // The order matters: the selection table is created before it is filled, and the ticks are
    // read back before it is released.
    CreerTableListeSelection();
    // These defaults are the texts for classes; each other case replaces both.
    const char* titre = "EcnExtractionEleveSelectionClasses";
    const char* commentaire = "EcnExtractionEleveSelectionCocherLesClasses";
    switch (emplacement) {
    case kCritereClasses: RemplirListeSelectionClasses(e, false); break;
    case kCritereGroupes:
        RemplirListeSelectionGroupes(e, false);
        titre = "EcnExtractionEleveSelectionGroupes", commentaire = "EcnExtractionEleveSelectionCocherLesGroupes";
        break;
    case kCritereNiveaux:
        RemplirListeSelectionNiveaux(e, false);
        titre = "EcnExtractionEleveSelectionNiveaux", commentaire = "EcnExtractionEleveSelectionCocherLesNiveaux";
        break;
    case kCritereRegimes:
        RemplirListeSelectionRegimes(e);
        titre = "EcnExtractionEleveSelectionRegimes", commentaire = "EcnExtractionEleveCocherLesRegimes";
        break;
    case kCritereEtablissements:
        RemplirListeSelectionEtablissements(e);
        titre = "EcnExtractionEleveSelectionEtab", commentaire = "EcnExtractionEleveCocherLesEtab";
        break;
    case kCritereStatuts:
        RemplirListeSelectionStatuts(e);
        titre = "EcnExtractionEleveSelectionStatuts", commentaire = "EcnExtractionEleveCocherLesStatuts";
        break;
    default:
        RemplirListeSelectionOptions(e);
        titre = "EcnExtractionEleveSelectionOptions", commentaire = "EcnExtractionEleveCocherLesOptions";
        break;
    }
    const bool valide =
        OuvrirListeSelection(vcl::TPoint{50, 100}, TexteEcnExtractionEleve(titre), TexteEcnExtractionEleve(commentaire),
                             [] { DefinirColonnesLibelleCoche(TexteEcnExtractionEleve("EcnExtractionEleveNom"), ""); }, nullptr, 4) == vcl::mrOk;
    if (valide) {
        // The old values are cleared only here, after validation, so leaving the list any other
        // way keeps the previous choice. LongSet is read from 1 up to and including Nombre: with
        // Nombre at 3, e[1], e[2] and e[3] are inserted.
        RecupererCochesListeSelection(e);
        ensemble.clear();
        for (uint32_t i = 1; i <= e.Nombre; ++i) ensemble.insert(e[i]);
    }
    // Done on both outcomes, since the table and the LongSet were set up before the user answered.
    LibererTableListeSelection();
    LongSetLiberer(e);
    return valide;
}

} // namespace

// Builds all the widgets first and connects them afterwards, as the connections use the pointers
// stored on the way. No criteria are shown yet: counts, ticks, years and families come from
// AfficherCriteresExtraction, which has to run before the form is shown.
TFicheExtractionEleve::TFicheExtractionEleve(QWidget* owner) : vcl::TForm(owner) {
    using vcl::Child;
    setObjectName("FicheExtractionEleve");
    SetCaption("Extraction des \xE9l\xE8ves");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    resize(620, 500);
    miseAJour_ = true;
    QFont gras = font();
    gras.setBold(true);
    const auto T = TexteEcnExtractionEleve;
    Child<QLabel>(this).Caption(T("EcnExtractionEleveIdentite")).With([&](QLabel* l) { l->setFont(gras); }).Bounds(10, 8, 200, 16);
    CheckBoxSexe = Child<QCheckBox>(this, "CheckBoxSexe").Caption(T("EcnExtractionEleveSexe")).Bounds(10, 28, 80, 20);
    RadioButtonMasculin = Child<QRadioButton>(this, "RadioButtonMasculin").Caption(T("EcnExtractionEleveMasculin")).Bounds(100, 28, 100, 20);
    RadioButtonFeminin = Child<QRadioButton>(this, "RadioButtonFeminin").Caption(T("EcnExtractionEleveFeminin")).Bounds(200, 28, 100, 20);
    // Qt makes radio buttons with the same parent exclusive by default, which would tie the sex
    // buttons to the membership ones below. Switching this off keeps the two groups apart and lets
    // the redraw uncheck both buttons of a group. In exchange, the code itself must keep each
    // group consistent.
    for (QRadioButton* r : {RadioButtonMasculin, RadioButtonFeminin}) r->setAutoExclusive(false);
    CheckBoxNaissance = Child<QCheckBox>(this, "CheckBoxNaissance").Caption(T("EcnExtractionEleveNaissance")).Bounds(10, 54, 160, 20);
    LabelEntre = Child<QLabel>(this).Caption(T("EcnExtractionEleveEntre")).Bounds(172, 56, 40, 16);
    ComboBoxAnneeDebut = Child<QComboBox>(this, "ComboBoxAnneeDebut").Bounds(212, 54, 70, 22);
    LabelEt = Child<QLabel>(this).Caption(T("EcnExtractionEleveEt")).Bounds(288, 56, 24, 16);
    ComboBoxAnneeFin = Child<QComboBox>(this, "ComboBoxAnneeFin").Bounds(312, 54, 70, 22);

    Child<QLabel>(this).Caption(T("EcnExtractionEleveScolarite")).With([&](QLabel* l) { l->setFont(gras); }).Bounds(10, 86, 200, 16);
    // the membership lines: the choice, its count and its button
    const struct {
        // The table holds the addresses of the form's members, so the loop can store each widget
        // it creates. The rows land at y = 106, 130 and 154.
        QRadioButton** choix;
        QLabel** compte;
        QPushButton** bouton;
        const char *cle, *nom, *nomCompte, *nomBouton;
    } appartenances[] = {{&RdBtnClasse, &LabelNClasse, &BtnSelectionEleve, "EcnExtractionEleveClasse", "RdBtnClasse", "LabelNClasse", "BtnSelectionEleve"},
                         {&RdBtnGroupe, &LabelNGroupe, &BtnSelectionGroupe, "EcnExtractionEleveGroupe", "RdBtnGroupe", "LabelNGroupe", ""},
                         {&RdBtnNiveau, &LabelNNiveau, &BtnSelectionNiveau, "EcnExtractionEleveNiveau", "RdBtnNiveau", "LabelNNiveau", ""}};
    int y = 106;
    for (const auto& a : appartenances) {
        *a.choix = Child<QRadioButton>(this, a.nom).Caption(T(a.cle)).With([](QRadioButton* r) { r->setAutoExclusive(false); }).Bounds(10, y, 90, 20);
        *a.compte = Child<QLabel>(this, a.nomCompte).Bounds(104, y + 2, 110, 16);
        *a.bouton = Child<QPushButton>(this, a.nomBouton).Text("...").Bounds(216, y, 24, 20);
        y += 24;
    }
    CheckBoxRedoublant = Child<QCheckBox>(this, "CheckBoxRedoublant").Caption(T("EcnExtractionEleveRedoublants")).Bounds(10, 180, 200, 20);
    const struct {
        QLabel** compte;
        QPushButton** bouton;
        const char *cle, *nom;
    } criteres[] = {{&LabelNRegime, &BtnRegime, "EcnExtractionEleveRegime", "LabelNRegime"},
                    {&LabelNStatut, &BtnStatut, "EcnExtractionEleveStatut", "LabelNStatut"},
                    {&LabelNEtablissement, &BtnEtablissement, "EcnExtractionEleveDernierEtablissement", "LabelNEtablissement"}};
    // Back to the height of the first membership row, so that the school criteria form a second
    // column beside it.
    y = 106;
    for (const auto& c : criteres) {
        Child<QLabel>(this).Caption(T(c.cle)).Bounds(250, y + 2, 190, 16);
        *c.compte = Child<QLabel>(this, c.nom).Bounds(440, y + 2, 140, 16);
        *c.bouton = Child<QPushButton>(this).Text("...").Bounds(586, y, 24, 20);
        y += 24;
    }

    // the attestations: one box each, a check box per level
    GroupBoxASSR = Child<QGroupBox>(this).Caption(" " + T("EcnExtractionEleveASSR") + " ").Bounds(10, 208, 140, 92);
    const char* assr[] = {"EcnExtractionEleveAucuneAttestation", "EcnExtractionEleve1erNiveau", "EcnExtractionEleve2emeNiveau"};
    // The index of a box is also its bit number in C().ASSR, for flipping as well as for display,
    // so the order of the texts must follow the bits. The B2I boxes work the same way.
    vcl::Children<QCheckBox>(GroupBoxASSR, vcl::NumberedNames("CheckBoxASSR", 0, 3), vcl::Column(8, 18, 128, 20, 22),
                        [&](vcl::TChild<QCheckBox>& c, int i) { CheckBoxASSR[i] = c.Caption(T(assr[i])); });
    GroupBoxB2I = Child<QGroupBox>(this).Caption(" " + T("EcnExtractionEleveB2I") + " ").Bounds(160, 208, 140, 112);
    const char* b2i[] = {"EcnExtractionEleveAucunBrevet", "EcnExtractionEleve1erNiveau", "EcnExtractionEleve2emeNiveau",
                         "EcnExtractionEleve3emeNiveau"};
    vcl::Children<QCheckBox>(GroupBoxB2I, vcl::NumberedNames("CheckBoxB2I", 0, 4), vcl::Column(8, 18, 128, 20, 22),
                        [&](vcl::TChild<QCheckBox>& c, int i) { CheckBoxB2I[i] = c.Caption(T(b2i[i])); });
    GroupBoxAFPS = Child<QGroupBox>(this).Text(" AFPS").Bounds(10, 306, 140, 70);
    CheckBoxTitulaireAFPS = Child<QCheckBox>(GroupBoxAFPS, "CheckBoxTitulaireAFPS").Text("Titulaire").Bounds(8, 18, 128, 20);
    CheckBoxNonTitulaireAFPS = Child<QCheckBox>(GroupBoxAFPS, "CheckBoxNonTitulaireAFPS").Text("Non titulaire").Bounds(8, 40, 128, 20);
    GroupBoxOptions = Child<QGroupBox>(this).Caption(" " + T("EcnExtractionEleveOptions") + " ").Bounds(160, 326, 240, 92);
    const char* options[] = {"EcnExtractionEleveOption1", "EcnExtractionEleveOption2", "EcnExtractionEleveOption3"};
    for (int i = 0; i < 3; ++i) {
        Child<QLabel>(GroupBoxOptions).Caption(T(options[i])).Bounds(8, 20 + 22 * i, 70, 16);
        LabelNOption[i] = Child<QLabel>(GroupBoxOptions, "LabelNOption" + std::to_string(i + 1)).Bounds(80, 20 + 22 * i, 120, 16);
        BtnOption[i] = Child<QPushButton>(GroupBoxOptions).Text("...").Bounds(206, 18 + 22 * i, 24, 20);
    }
    Child<QLabel>(this).Caption(T("EcnExtractionEleveFamille")).Bounds(410, 190, 60, 16);
    CBFamille = Child<QComboBox>(this, "CBFamille").Bounds(470, 186, 140, 22);
    Child<QLabel>(this).Caption(" " + T("EcnExtractionEleveRubriques")).Bounds(410, 212, 200, 16);
    ListeSousFamille = Child<QListWidget>(this, "ListeSousFamille").Bounds(410, 230, 200, 188);
    CBLimitationExtraction = Child<QCheckBox>(this, "CBLimitationExtraction").Caption(T("EcnExtractionEleveLimiterRecherche")).Bounds(10, 428, 420, 20);
    const char* boutons[] = {"EcnExtractionEleveAjouter", "EcnExtractionEleveEnlever", "EcnExtractionEleveExtraire",
                             "EcnExtractionEleveAnnuler"};
    QPushButton** cibles[] = {&BtnAjouter, &BtnEnlever, &BtnExtraire, &BtnAnnuler};
    vcl::Children<QPushButton>(this, {"BtnAjouter", "BtnEnlever", "BtnExtraire", "BtnAnnuler"}, vcl::Row(230, 460, 90, 28, 96),
                          [&](vcl::TChild<QPushButton>& b, int i) { *cibles[i] = b.Caption(T(boutons[i])); });
    // The form's event method also handles Enter, and runs the same action as this button.
    BtnExtraire->setDefault(true);

    // The number passed is both the value stored in Appartenance and the slot of the matching set.
    QObject::connect(RdBtnClasse, &QRadioButton::clicked, [this] { RdBtnAppartenanceMouseUp(0); });
    QObject::connect(RdBtnGroupe, &QRadioButton::clicked, [this] { RdBtnAppartenanceMouseUp(1); });
    QObject::connect(RdBtnNiveau, &QRadioButton::clicked, [this] { RdBtnAppartenanceMouseUp(2); });
    // One handler is enough for the three buttons: the redraw enables only the one of the current
    // membership, and the handler reads that mode from the criteria.
    for (QPushButton* b : {BtnSelectionEleve, BtnSelectionGroupe, BtnSelectionNiveau})
        QObject::connect(b, &QPushButton::clicked, [this] { BtnSelectionEleveClick(); });
    // The numbers are positions in the table of BtnCritereScolaireClick, not slots, and they do
    // not follow the order on screen: status is 2 although it is displayed before the
    // establishment. Options 1 to 3 take 3 to 5.
    QObject::connect(BtnRegime, &QPushButton::clicked, [this] { BtnCritereScolaireClick(0); });
    QObject::connect(BtnEtablissement, &QPushButton::clicked, [this] { BtnCritereScolaireClick(1); });
    QObject::connect(BtnStatut, &QPushButton::clicked, [this] { BtnCritereScolaireClick(2); });
    for (int i = 0; i < 3; ++i) QObject::connect(BtnOption[i], &QPushButton::clicked, [this, i] { BtnCritereScolaireClick(3 + i); });
    // Flips the criterion instead of reading the box; the redraw then sets the box from the
    // criterion. It must stay on clicked, which setChecked does not emit, and not move to toggled,
    // which it does. The function f is captured by copy because the connection outlives this
    // constructor.
    auto inverser = [this](QCheckBox* c, std::function<void()> f) {
        QObject::connect(c, &QCheckBox::clicked, [this, f] {
            if (miseAJour_) return;
            f();
            AfficherCriteresExtraction();
        });
    };
    inverser(CheckBoxRedoublant, [] { C().RedoublantsSeulement = !C().RedoublantsSeulement; });
    inverser(CheckBoxNaissance, [] { C().TestNaissance = !C().TestNaissance; });
    inverser(CheckBoxTitulaireAFPS, [] { C().TitulairesAFPS = !C().TitulairesAFPS; });
    inverser(CheckBoxNonTitulaireAFPS, [] { C().NonTitulairesAFPS = !C().NonTitulairesAFPS; });
    // The exclusive or changes just the bit of the clicked box: with ASSR at binary 101, box 1
    // gives 111 and box 0 gives 100.
    for (int i = 0; i < 3; ++i) inverser(CheckBoxASSR[i], [i] { C().ASSR ^= uint8_t(1u << i); });
    for (int i = 0; i < 4; ++i) inverser(CheckBoxB2I[i], [i] { C().B2I ^= uint8_t(1u << i); });
    QObject::connect(CheckBoxSexe, &QCheckBox::clicked, [this] { CheckBoxSexeMouseUp(); });
    for (QRadioButton* r : {RadioButtonMasculin, RadioButtonFeminin})
        QObject::connect(r, &QRadioButton::clicked, [this] { RadioButtonMouseSexeUp(); });
    // Qt emits activated only when the user picks an entry, so refilling the combo boxes during a
    // redraw does not call the handler.
    for (QComboBox* c : {ComboBoxAnneeDebut, ComboBoxAnneeFin})
        QObject::connect(c, qOverload<int>(&QComboBox::activated), [this, c](int) { ComboAnneeChange(c); });
    QObject::connect(CBFamille, qOverload<int>(&QComboBox::activated), [this](int i) { CBFamilleChange(i); });
    QObject::connect(ListeSousFamille, &QListWidget::itemClicked,
                     [this](QListWidgetItem* it) { ListeSousFamilleSurSelection(ListeSousFamille->row(it)); });
    // Adding is unavailable while the search is limited. The redraw never touches this box, so its
    // state lasts as long as the form and is read only when an action is launched.
    QObject::connect(CBLimitationExtraction, &QCheckBox::toggled, [this](bool coche) { BtnAjouter->setEnabled(!coche); });
    QObject::connect(BtnAjouter, &QPushButton::clicked, [this] { DefinirActionExtraction(0); });
    QObject::connect(BtnEnlever, &QPushButton::clicked, [this] { DefinirActionExtraction(1); });
    QObject::connect(BtnExtraire, &QPushButton::clicked, [this] { DefinirActionExtraction(2); });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, [this] { SetModalResult(vcl::mrCancel); });
    miseAJour_ = false;
}

TFicheExtractionEleve::~TFicheExtractionEleve() {
    // The test leaves the global alone if it points to another instance.
    if (FicheExtractionEleve == this) FicheExtractionEleve = nullptr;
}

// Escape cancels and Enter extracts when the key press reaches the form. Returning true marks the
// key as handled, so the base class does not act on it a second time.
bool TFicheExtractionEleve::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Escape) {
            SetModalResult(vcl::mrCancel);
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            DefinirActionExtraction(2);
            return true;
        }
    }
    return vcl::TForm::event(e);
}

// Rewrites every criterion's widget from the shared set, so a handler need not know which ones its
// change affects. It can also write to the set: a family that is no longer available is replaced
// below.
void TFicheExtractionEleve::AfficherCriteresExtraction() {
    miseAJour_ = true;
    CriteresExtractionEleve& c = C();
    QRadioButton* modes[] = {RdBtnClasse, RdBtnGroupe, RdBtnNiveau};
    QPushButton* boutons[] = {BtnSelectionEleve, BtnSelectionGroupe, BtnSelectionNiveau};
    QLabel* comptes[] = {LabelNClasse, LabelNGroupe, LabelNNiveau};
    for (int i = 0; i < 3; ++i) {
        // The index i plays two parts here, as a value of Appartenance and as the slot given to
        // TexteCompte, so classes, groups and levels must keep slots 0, 1 and 2.
        modes[i]->setChecked(c.Appartenance == i);
        boutons[i]->setEnabled(c.Appartenance == i);
        comptes[i]->setVisible(c.Appartenance == i);
        comptes[i]->setText(Q_EcnExtractionEleve(TexteCompte(i)));
    }
    LabelNRegime->setText(Q_EcnExtractionEleve(TexteCompte(kCritereRegimes)));
    LabelNStatut->setText(Q_EcnExtractionEleve(TexteCompte(kCritereStatuts)));
    LabelNEtablissement->setText(Q_EcnExtractionEleve(TexteCompte(kCritereEtablissements)));
    for (int i = 0; i < 3; ++i) LabelNOption[i]->setText(Q_EcnExtractionEleve(TexteCompte(kCritereOptions1 + i)));
    CheckBoxRedoublant->setChecked(c.RedoublantsSeulement);
    CheckBoxTitulaireAFPS->setChecked(c.TitulairesAFPS);
    CheckBoxNonTitulaireAFPS->setChecked(c.NonTitulairesAFPS);
    for (int i = 0; i < 3; ++i) CheckBoxASSR[i]->setChecked((c.ASSR >> i) & 1);
    for (int i = 0; i < 4; ++i) CheckBoxB2I[i]->setChecked((c.B2I >> i) & 1);
    // Bit 1 stands for male and bit 2 for female. At 3 the box is unticked and both buttons are
    // disabled; at 2 the box is ticked and only the female button is checked.
    const bool unSexe = (c.Sexes & 3) != 3;
    CheckBoxSexe->setChecked(unSexe);
    RadioButtonMasculin->setEnabled(unSexe);
    RadioButtonFeminin->setEnabled(unSexe);
    RadioButtonMasculin->setChecked(unSexe && (c.Sexes & 1));
    RadioButtonFeminin->setChecked(unSexe && (c.Sexes & 2));
    // l'année de naissance : une ligne par année, de la plus ancienne à la plus récente
    QPalette p = LabelEntre->palette();
    p.setColor(QPalette::WindowText, c.TestNaissance ? Qt::black : Qt::gray);
    LabelEntre->setPalette(p);
    LabelEt->setPalette(p);
    for (QComboBox* combo : {ComboBoxAnneeDebut, ComboBoxAnneeFin}) {
        // Entry 0 is always AnneeNaissanceMin, which is what lets ComboAnneeChange turn an index
        // back into a year. Without the birth test, both lists stay empty and disabled.
        combo->clear();
        combo->setEnabled(c.TestNaissance);
        if (!c.TestNaissance) continue;
        for (int a = c.AnneeNaissanceMin; a <= c.AnneeNaissanceMax; ++a) combo->addItem(QString::number(a));
    }
    if (c.TestNaissance) {
        // The index is the distance from the oldest year: with a minimum of 2005 and a start of
        // 2008, entry 3 is selected.
        ComboBoxAnneeDebut->setCurrentIndex(int(c.AnneeDebut) - int(c.AnneeNaissanceMin));
        ComboBoxAnneeFin->setCurrentIndex(int(c.AnneeFin) - int(c.AnneeNaissanceMin));
    }
    // la famille : celle du jeu de critères, sinon la première, qui devient celle du jeu
    CBFamille->clear();
    // Familles keeps the record number of each line of CBFamille, in the same order. Both must be
    // emptied and filled together, since CBFamilleChange uses the line index to read the vector.
    Familles.clear();
    TUniteTable& f = UniteFamilles();
    if (f.Table())
        f.Parcourir(f.Description().IndexNom, [&] {
            if (FamilleCourante().Genre == kGenreFamilleEleves) {
                Familles.push_back(StockageNumeroRecordCourant(f.Table()));
                CBFamille->addItem(Q_EcnExtractionEleve(FamilleCourante().Nom.Texte()));
            }
            return false;
        });
    CBFamille->setEnabled(!Familles.empty());
    ListeSousFamille->clear();
    Rubriques.clear();
    if (!Familles.empty()) {
        // Looks for the family of the criteria among those just listed. If it has gone, its
        // rubrics are dropped with it, as they belong to no other family; if none was set yet (0),
        // the rubrics are left as they are.
        auto it = std::find(Familles.begin(), Familles.end(), c.Famille);
        if (it == Familles.end()) {
            it = Familles.begin();
            if (c.Famille != 0) c.Rubriques.clear();
            c.Famille = *it;
        }
        CBFamille->setCurrentIndex(int(it - Familles.begin()));
        Rubriques.push_back(0);
        ListeSousFamille->addItem(Q_EcnExtractionEleve(TexteEcnExtractionEleve("TvlConstAucune")));
        TUniteTable& s = UniteSousFamilles();
        if (s.Table())
            s.Parcourir(s.Description().IndexNom, [&] {
                if (SousFamilleCourante().Famille == c.Famille) {
                    Rubriques.push_back(StockageNumeroRecordCourant(s.Table()));
                    ListeSousFamille->addItem(Q_EcnExtractionEleve(SousFamilleCourante().Nom.Texte()));
                }
                return false;
            });
        for (int i = 0; i < ListeSousFamille->count(); ++i)
            ListeSousFamille->item(i)->setCheckState(c.Rubriques.count(Rubriques[size_t(i)]) ? Qt::Checked : Qt::Unchecked);
    }
    miseAJour_ = false;
}

// The action is 0 to add, 1 to remove and 2 to extract. It is applied only if the pupil view is
// marked Ancree; in both cases the list is refilled and the form closes with mrOk.
void TFicheExtractionEleve::DefinirActionExtraction(uint8_t action) {
    if (SelectionRessources[kVueRessourceEleves].Ancree) {
        C().Action = action;
        AppliquerExtractionEleves(C(), action, CBLimitationExtraction->isChecked());
    }
    RemplirListeEleves();
    SetModalResult(vcl::mrOk);
}

void TFicheExtractionEleve::RdBtnAppartenanceMouseUp(uint8_t mode) {
    if (miseAJour_) return;
    if (C().Appartenance != mode) {
        C().Appartenance = mode;
        // An empty set is filled on arrival. A set that still has values is kept, so moving to
        // another membership and back does not lose the choice.
        if (C().Ensemble(mode).empty()) RemplirCritereExtraction(mode, C());
    }
    // Needed even when the mode has not changed: without auto-exclusion, clicking a checked radio
    // button unchecks it, and the redraw checks it again.
    AfficherCriteresExtraction();
}

// The other two sets are emptied before the list opens, so cancelling the list does not bring them
// back.
void TFicheExtractionEleve::BtnSelectionEleveClick() {
    const int mode = C().Appartenance;
    // une seule appartenance à la fois : les deux autres ensembles sont vidés
    for (int i = 0; i < 3; ++i)
        if (i != mode) C().Ensemble(i).clear();
    ChoisirDansListe(mode);
    AfficherCriteresExtraction();
}

// Translates the button's number into a criteria slot: 1 gives establishments, 5 the third option.
// The form is redrawn whether or not the list was validated, so the result is not needed.
void TFicheExtractionEleve::BtnCritereScolaireClick(int tag) {
    const int emplacements[] = {kCritereRegimes, kCritereEtablissements, kCritereStatuts, kCritereOptions1, kCritereOptions2,
                                kCritereOptions3};
    if (tag < 0 || tag > 5) return;
    ChoisirDansListe(emplacements[tag]);
    AfficherCriteresExtraction();
}

void TFicheExtractionEleve::CheckBoxSexeMouseUp() {
    if (miseAJour_) return;
    // Ticking the box goes from both sexes (3) to male (1); unticking it goes from 1 or 2 back to
    // 3.
    C().Sexes = (C().Sexes & 3) == 3 ? 1 : 3;
    AfficherCriteresExtraction();
}

void TFicheExtractionEleve::RadioButtonMouseSexeUp() {
    if (miseAJour_) return;
    // Swaps the sex without looking at which button was clicked: 1 becomes 2, anything else
    // becomes 1. The redraw then sets both buttons.
    C().Sexes = (C().Sexes & 3) == 1 ? 2 : 1;
    AfficherCriteresExtraction();
}

void TFicheExtractionEleve::ComboAnneeChange(QComboBox* combo) {
    if (miseAJour_ || combo->currentIndex() < 0) return;
    // The reverse of the index computed in the redraw: entry 3 with a minimum of 2005 gives 2008.
    // A negative index, meaning no entry, was turned away above.
    const uint16_t annee = uint16_t(C().AnneeNaissanceMin + combo->currentIndex());
    if (combo == ComboBoxAnneeDebut) C().AnneeDebut = annee;
    else C().AnneeFin = annee;
    AfficherCriteresExtraction();
}

void TFicheExtractionEleve::CBFamilleChange(int index) {
    if (miseAJour_ || index < 0 || size_t(index) >= Familles.size()) return;
    C().Famille = Familles[size_t(index)];
    // The rubric numbers belong to the family just left, so they cannot be kept for the new one.
    C().Rubriques.clear();
    AfficherCriteresExtraction();
}

void TFicheExtractionEleve::ListeSousFamilleSurSelection(int ligne) {
    if (miseAJour_ || ligne < 0 || size_t(ligne) >= Rubriques.size()) return;
    const uint32_t v = Rubriques[size_t(ligne)];
    // Toggles the rubric: erase returns how many elements it removed, so 0 means it was absent and
    // must be inserted. The "none" line goes through the same path with the value 0.
    if (!C().Rubriques.erase(v)) C().Rubriques.insert(v);
    AfficherCriteresExtraction();
}

void OuvrirExtractionEleves() {
    auto* f = new TFicheExtractionEleve();
    FicheExtractionEleve = f;
    // Must come before ShowModal, as the constructor leaves the form without any criteria shown.
    // The form has no owner here, so it is deleted by hand once the modal loop ends, and its
    // destructor clears the global pointer.
    f->AfficherCriteresExtraction();
    f->ShowModal();
    delete f;
}

void InitialiserExtractionEleve() {
    // les critères repartent de tout à chaque base chargée et à chaque nouvelle classe, groupe,
    // niveau, régime, statut ou établissement
    auto reinitialiser = [] { ReinitialiserCriteresExtraction(); };
    // The lambda captures nothing, so it can be kept in both places after this function returns.
    // The menu condition registered below reads the current view each time it is called, not at
    // registration.
    DialoguesDonnees.ReinitialiserCriteresExtraction = reinitialiser;
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterInitialisationVues(reinitialiser);
    // la commande d'extraction du menu, tant que la liste des élèves est affichée
    r.AjouterRepondeur("CmdDefinirExtraction", {"ListeEleves", [] { return VueRessourceCourante == kVueRessourceEleves; },
                                                [](int32_t) { OuvrirExtractionEleves(); }});
}

void FinaliserExtractionEleve() {
    // Deleting a null pointer does nothing, so this also works with no form open. The mailing
    // criteria are emptied along with those of the extraction.
    delete FicheExtractionEleve;
    FicheExtractionEleve = nullptr;
    CriteresExtractionEleves = {};
    CriteresPublipostageEleves = {};
}

} // namespace tvl
