// The school-life list screen: its form, the display choice, the class and regime criteria, the
// weeks and the period chooser, the title with its counts, the contacts and guardians tabs, the
// selection commands and the docking as mode 3 of the absence page.
#include "schoollife/absence/FicheListeAbsRet.h"

#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "lessons/ChoixSemainesAnnee.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VieScolairePourEcrans.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/PeriodeAbsence.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/Domaine.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnResponsablesEleve.h"
#include "platform/vcl/Builder.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/ImpAbsenceSaisieListe.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/absence/SaisieAbsencesABF.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

using namespace vcl;

namespace {

// RGB(153, 102, 255) as a stored colour (blue in the high byte).
constexpr uint32_t kCouleurTitreFicheListeAbsRet = 0x00FF6699;

// The combo's texts, by display choice; boarding absences are never offered.
constexpr const char* kTextesChoixFicheListeAbsRet[6] = {
    "EcnAffEleveAbsentAbsencesEtRetards", "EcnAffEleveAbsentAbsences",         "EcnAffEleveAbsentRetards",
    "EcnAffEleveAbsentAbsenceRepas",      "EcnAffEleveAbsentPassageInfirmerie", "EcnAffEleveAbsentAbsenceInternat"};

// Screen state kept outside the form, so what a closed form leaves here is still there for the
// next one. InitialiserListeAbsRet and FinaliserListeAbsRet reset the whole of it. FormCreate
// clears only the two flags.
struct EtatFicheListeAbsRet {
    // The docking object ecranFicheListeAbsRet holds this field's address. The routines here read
    // it to know whether the list is docked and do not write it directly, apart from the full
    // resets.
    bool Affiche = false;
    // Set while the screen refreshes itself: the controls' handlers then do nothing.
    bool Actualisation = false;
    bool ChangementPeriode = false;
    // The selected rows' records by row kind (index 1..5), kept across a rebuild.
    std::array<std::vector<uint32_t>, 6> Gardes;
    // Index of the tab last shown, 0 for contacts and 1 for guardians. It starts on the guardians,
    // and FormCreate clamps it to 0..1 before using it.
    int OngletNumeros = 1;
    // The week set kept before a change of the week selector.
    TypeDomaineHebdomadaire SemainesAvant{};
};
EtatFicheListeAbsRet etatFiche;
// The current form, not owned here. SurCreer sets it before FormCreate runs, and the destructor
// clears it, so the free routines below have to test it or the docked state before they use it.
TFicheListeAbsRet* ficheListeAbsRet = nullptr;

TVyxPanel* PanneauFicheListeAbsRet(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

vcl::TLabel* LibelleFicheListeAbsRet(QWidget* parent, const char* nom, int x, int y, const std::string& texte) {
    vcl::TLabel* l = vcl::Child<vcl::TLabel>(parent, nom);
    l->SetBounds(x, y, 10, 14);
    l->SetAutoSize(true);
    l->SetCaption(texte);
    return l;
}

// A set of record numbers for the tables' set operations, freed when it goes.
struct EnsembleFicheListeAbsRet {
    LongSet e{};
    // The set is initialised before anything is added to it. The constructor below delegates to
    // this one, so once this body has run the object counts as built and its destructor frees the
    // set even if an addition throws.
    EnsembleFicheListeAbsRet() { LongSetInitialiser(e); }
    explicit EnsembleFicheListeAbsRet(const std::vector<uint32_t>& v) : EnsembleFicheListeAbsRet() {
        for (uint32_t n : v) LongSetAjouter(n, e);
    }
    ~EnsembleFicheListeAbsRet() { LongSetLiberer(e); }
    // Copying is forbidden because two holders of the same set would each free it.
    EnsembleFicheListeAbsRet(const EnsembleFicheListeAbsRet&) = delete;
    EnsembleFicheListeAbsRet& operator=(const EnsembleFicheListeAbsRet&) = delete;
};

// The selected rows' records of a kind.
std::vector<uint32_t> SourcesSelectionnees(uint8_t genre) {
    // Goes from positions to rows to record numbers. The kind has to be tested because the record
    // number alone does not say which table it belongs to: an absence and a lateness may both be
    // record 12. The result follows the display order, since the positions come sorted.
    std::vector<uint32_t> v;
    for (uint32_t p : ListeAbsRetPositionsSelectionnees())
        if (const auto l = LigneAbsRetALaPosition(p); l && l->Genre == genre) v.push_back(l->Source);
    return v;
}

// A criterion's label and hint on the criteria box.
void AfficherLibelleCritere(vcl::TLabel* label, const std::vector<std::string>& noms, uint32_t total) {
    const LibelleCritere l = LibelleEnsembleChoisi(noms, total, TraduireCle("EcnAffRecapRepasAbsRetToutes"));
    label->SetCaption(l.Texte);
    label->SetHint(l.Astuce);
}

// The week of the year grid that holds the date, from 1.
int32_t SemaineDeLaDateListeAbsRet(double date) {
    // Both dates lose their time of day before the subtraction, so an evening falls in the same
    // week as its morning. With an origin on day 100, day 106.5 gives floor(6 / 7) + 1 = 1 and day
    // 107 gives 2. A date before the origin gives 0 or less (day 99 gives floor(-1 / 7) + 1 = 0),
    // which is why the callers raise the result to 1.
    const double origine = ConvertirPlaceEnDate(0);
    return int32_t(std::floor((std::floor(date) - std::floor(origine)) / 7.0)) + 1;
}

// Stores the week set alone. The first and last dates of the range are separate fields, set
// through DefinirPeriodeVieScolaire, and a caller that changes one has to bring the other into
// line.
void EcrireSemainesVieScolaire(const TypeDomaineHebdomadaire& semaines) { VieScolaire.Semaines = semaines; }

} // namespace

TFicheListeAbsRet* FicheListeAbsRet() { return ficheListeAbsRet; }
// The stored value is brought into 0..5 so that it can be compared with the row kinds and the
// display choices. Choice 5 can come out of here although the combo does not list it.
int ChoixListeAbsRet() { return std::clamp(int(VieScolaire.GenreEvenement), 0, 5); }

// ---------------------------------------------------------------- the form

TFicheListeAbsRet::TFicheListeAbsRet(QWidget* owner) : TForm(owner) {
    // The constructor only creates and places the controls. The rows, the columns and most
    // handlers come with FormCreate, which SurCreer calls once ficheListeAbsRet points to this
    // form.
    setObjectName("FicheListeAbsRet");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelListeAbsRet = PanneauFicheListeAbsRet(this, "PanelListeAbsRet", TAlign::alClient);
    PanelTitrePeriodeBoutons = PanneauFicheListeAbsRet(PanelListeAbsRet, "PanelTitrePeriodeBoutons", TAlign::alTop);
    PanelTitrePeriodeBoutons->SetHeight(20);
    TitreSelectionListeAbsenceEleves = PanneauFicheListeAbsRet(PanelTitrePeriodeBoutons, "TitreSelectionListeAbsenceEleves", TAlign::alLeft);
    TitreSelectionListeAbsenceEleves->SetWidth(40);
    TitreSelectionListeAbsenceEleves->SetCaption("0");
    TitreSelectionListeAbsenceEleves->Font().SetStyle(fsBold);
    TitreSelectionListeAbsenceEleves->Font().SetColor(clWhite);
    SButtonEditerColonnesAbsencesEleves = vcl::Child<TVyxSpeedButton>(PanelTitrePeriodeBoutons, "SButtonEditerColonnesAbsencesEleves");
    SButtonEditerColonnesAbsencesEleves->SetBounds(42, 0, 20, 20);
    SButtonEditerColonnesAbsencesEleves->SetCaption("...");
    SButtonEditerColonnesAbsencesEleves->SetHint(TraduireCle("EcnAffListeAbsRetEleveHintPersonnaliserColonnes"));
    SButtonEditerColonnesAbsencesEleves->OnClick = [this](TObject*) { SButtonEditerColonnesAbsencesElevesClick(); };
    PanelBoutons = PanneauFicheListeAbsRet(PanelTitrePeriodeBoutons, "PanelBoutons", TAlign::alRight);
    PanelBoutons->SetWidth(110);
    PanelDates = PanneauFicheListeAbsRet(PanelTitrePeriodeBoutons, "PanelDates", TAlign::alRight);
    PanelDates->SetWidth(418);
    PanelTitre = PanneauFicheListeAbsRet(PanelTitrePeriodeBoutons, "PanelTitre", TAlign::alClient);
    PanelTitre->SetAlignment(TAlignment::taLeftJustify);
    PanelTitre->Font().SetStyle(fsBold);
    PanelTitre->Font().SetColor(clWhite);
    // The title strip is made of five separate panels. They take one colour so that they read as a
    // single band behind the white text.
    for (TVyxPanel* p : {PanelTitrePeriodeBoutons, TitreSelectionListeAbsenceEleves, PanelBoutons, PanelDates, PanelTitre})
        p->SetColor(TColor(kCouleurTitreFicheListeAbsRet));

    PanelOutils = PanneauFicheListeAbsRet(PanelListeAbsRet, "PanelOutils", TAlign::alTop);
    PanelOutils->SetHeight(88);
    ComboChoixAbsRet = vcl::Child<QComboBox>(PanelOutils, "ComboChoixAbsRet");
    ComboChoixAbsRet->setGeometry(4, 4, 190, 22);
    DomaineAbsRet = vcl::Child<TObjetDomaine>(PanelOutils, "DomaineAbsRet");
    DomaineAbsRet->SetBounds(200, 0, 560, 36);
    GBCriteres = vcl::Child<QGroupBox>(PanelOutils, "GBCriteres");
    GBCriteres->setTitle(AnsiToQString(TraduireCle("EcnCriteresSelectionAbsRetCriteres")));
    GBCriteres->setGeometry(4, 30, 190, 56);
    BtnSelectionClasses = vcl::Child<TVyxSpeedButton>(GBCriteres, "BtnSelectionClasses");
    BtnSelectionClasses->SetBounds(4, 18, 18, 16);
    BtnSelectionClasses->SetCaption("...");
    BtnSelectionClasses->OnClick = [this](TObject*) { BtnSelectionClassesClick(); };
    LabelClasses = LibelleFicheListeAbsRet(GBCriteres, "LabelClasses", 26, 19, TraduireCle("EcnCriteresSelectionAbsRetClasses"));
    LabelClassesChoisies = LibelleFicheListeAbsRet(GBCriteres, "LabelClassesChoisies", 76, 19, "");
    BtnRegime = vcl::Child<TVyxSpeedButton>(GBCriteres, "BtnRegime");
    BtnRegime->SetBounds(4, 36, 18, 16);
    BtnRegime->SetCaption("...");
    BtnRegime->OnClick = [this](TObject*) { BtnRegimeClick(); };
    LabelRegime = LibelleFicheListeAbsRet(GBCriteres, "LabelRegime", 26, 37, TraduireCle("EcnCriteresSelectionAbsRetRegime"));
    LabelRegimesChoisis = LibelleFicheListeAbsRet(GBCriteres, "LabelRegimesChoisis", 76, 37, "");

    // The two tabs have to exist before the controls below, which take them as parents.
    PageNumeros = CreerOngletsNumerosAbsRet(PanelOutils, TabContacts, TabResponsables);
    PageNumeros->setGeometry(770, 0, 340, 86);
    ListeResponsables = vcl::Child<TVyxStringList>(TabContacts, "ListeResponsables");
    ListeResponsables->SetAlign(TAlign::alClient);
    PanelFondContacts = PanneauFicheListeAbsRet(TabContacts, "PanelFondContacts", TAlign::alNone);
    // Hidden from the start: ListeResponsables fills the contacts tab instead. The panel still has
    // to exist, because SurAfficher hands it to AttacherInfosResponsablesEleve together with the
    // guardians' panel.
    PanelFondContacts->Hide();
    PanelFondResponsable = PanneauFicheListeAbsRet(TabResponsables, "PanelFondResponsable", TAlign::alClient);

    PanelFondListe = PanneauFicheListeAbsRet(PanelListeAbsRet, "PanelFondListe", TAlign::alClient);
    PanelFondListe->OnPostResize = [this](TObject*) { Disposer(); };
    ListeAbsRet = vcl::Child<TVyxSortedStringList>(PanelFondListe, "ListeAbsRet");
    ListeAbsRet->SetNombreTris(2);
    ListeAbsRet->Liste->SetDefaultRowHeight(19);
}

TFicheListeAbsRet::~TFicheListeAbsRet() {
    // The pointer is cleared only if it still names this form, so that destroying an old form
    // cannot erase a newer one. The rows belong to the screen and are freed with it.
    if (ficheListeAbsRet == this) ficheListeAbsRet = nullptr;
    LignesAbsRetLiberer();
}

// The order matters here. The weeks and the rows' table come first, then the list's handlers and
// catalogue, then the rows, then the columns. The initial selection comes last because it looks a
// pupil up among the rows already built.
void TFicheListeAbsRet::FormCreate() {
    etatFiche.Actualisation = false;
    etatFiche.ChangementPeriode = false;
    // the remembered classes, else every extracted class, which are then remembered
    if (SelectionClassesMemorisee.Nombre == 0) ClassesCollecterExtraites(SelectionClassesMemorisee);
    SelectionRessources[kVueRessourceClasses].Definir(SelectionClassesMemorisee);
    ImageCoche = vcl::LoadResource("CHECK", vcl::TResourceType::Bitmap);
    PageNumeros->setCurrentIndex(std::clamp(etatFiche.OngletNumeros, 0, 1));
    QObject::connect(PageNumeros, &QTabWidget::currentChanged, this, [this](int) { PageNumerosChange(); });
    // Every regime some pupil holds, and pupils without one.
    if (RegimesChoisisAbsRet().empty()) {
        // The value 0 stands for pupils without a regime. An empty vector is read as "nothing
        // chosen yet", so a choice left empty by BtnRegimeClick becomes the full set again when
        // the next form is created.
        std::vector<uint32_t>& r = RegimesChoisisAbsRet();
        r.push_back(0);
        if (TTableStockage* t = UniteRegimesEleve().Table()) {
            // The scan moves the table's current record. The guard puts it back at the end of this
            // block, so that code relying on that record is not disturbed.
            TPositionSauvee garde(t);
            for (bool suite = StockageAllerAuPremier(t, 0); suite; suite = StockageAllerAuSuivant(t, 0)) r.push_back(StockageNumeroRecordCourant(t));
        }
    }
    PreparerChoixSemainesAnnee(*DomaineAbsRet, meDomaineCommeListe, VieScolaire.Semaines);
    DomaineAbsRet->SurPreModificationDomaine = [this](TObject*, int) { DomaineSurPreModificationDomaine(); };
    DomaineAbsRet->SurPostModificationDomaine = [this](TObject*, int) { DomaineSurPostModificationDomaine(); };
    DomaineAbsRet->SurAccederInfoFantome = [](TObject*, int i) { return TexteSemaineAbsences(i - 1); };
    DomaineAbsRet->SurCouleurCelluleActive = [](TObject*, int s) { return TColor(EstSemaineB(s) ? 0x00FF00 : 0x00FFFF); };
    // A week outside the active ones is grey. Otherwise the cell takes the dark shade of its
    // active colour: green for a B week, yellow for the others. Colours are stored with blue in
    // the high byte, so 0x00FFFF is yellow and not cyan.
    DomaineAbsRet->SurCouleurCelluleInerte = [this](TObject*, int s) {
        const TCustomDomaine* d = DomaineAbsRet->LireDomaine(1);
        if (d && !d->SemainesActives.Contient(s)) return TColor(0xC0C0C0);
        return TColor(EstSemaineB(s) ? 0x008000 : 0x008080);
    };
    DefinirSemaines();
    LignesAbsRetCreerTable();
    RemplirComboChoixAbsRet();
    // The signal activated comes only from a user's choice, not from setCurrentIndex, so filling
    // the combo does not trigger a rebuild.
    QObject::connect(ComboChoixAbsRet, &QComboBox::activated, this, [this] { ComboChoixAbsRetChange(); });
    BrancherListe();
    AdapterCatalogue();
    Reconstruire();
    DeclarerColonnes();
    DeclarerListeResponsables();
    PageNumeros->setTabText(0, AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveContacts")));
    PageNumeros->setTabText(1, AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveResponsables")));
    // The current pupil's first row, when he has one.
    const uint32_t eleve = SelectionRessources[kVueRessourceEleves].Element();
    // Positions count from 1 and 0 means not found, so a pupil without a row leaves the list
    // unselected.
    if (const uint32_t p = eleve ? PremierePositionEleveAbsRet(eleve) : 0) {
        ListeAbsRet->SelectionnerLigne(int(p));
        ListeAbsRet->MontrerSelection();
        SurSelection();
    }
}

void TFicheListeAbsRet::RemplirComboChoixAbsRet() {
    ComboChoixAbsRet->clear();
    // ChoixCombo runs parallel to the combo's items and gives the display choice for an item
    // index. Both have to be filled together. A stored choice that is not offered, such as 5, is
    // not found below and the combo then shows its first item.
    ChoixCombo.clear();
    for (int choix = 0; choix <= 4; ++choix) {
        ComboChoixAbsRet->addItem(AnsiToQString(TraduireCle(kTextesChoixFicheListeAbsRet[choix])));
        ChoixCombo.push_back(choix);
    }
    const auto it = std::find(ChoixCombo.begin(), ChoixCombo.end(), ChoixListeAbsRet());
    ComboChoixAbsRet->setCurrentIndex(it == ChoixCombo.end() ? 0 : int(it - ChoixCombo.begin()));
}

void TFicheListeAbsRet::ComboChoixAbsRetChange() {
    if (etatFiche.Actualisation) return;
    const int i = ComboChoixAbsRet->currentIndex();
    if (i < 0 || size_t(i) >= ChoixCombo.size()) return;
    PageNumeros->setTabText(1, AnsiToQString(TraduireCle("EcnAffGrilleAbsRetEleveResponsablesDeLEleve")));
    // The selection is kept as record numbers before the choice changes. After the rebuild the
    // same positions would name other rows.
    ListeAbsRetMemoriserSelection();
    VieScolaire.GenreEvenement = uint8_t(ChoixCombo[size_t(i)]);
    AdapterCatalogue();
    Reconstruire();
    DeclarerColonnes();
    ActualiserTitre();
    // the new choice's own sort columns, then the rows sorted by them
    const auto [tri1, tri2] = ColonnesTriAbsRet(ChoixListeAbsRet());
    // Reconstruire has already sorted the rows, but by the sort columns in force before this
    // change. The new columns are therefore set and the rows sorted again, and PositionLue goes
    // back to 0 because the sort moved the rows under their positions.
    ListeAbsRet->DefinirColonneTri(1, tri1);
    ListeAbsRet->DefinirColonneTri(2, tri2);
    LignesAbsRetTrier(ListeAbsRet->LireColonneTri(1), ListeAbsRet->LireColonneTri(2), true);
    PositionLue = 0;
    ListeAbsRetRestaurerSelection();
    // The kept records have served their purpose. Those of a kind the new choice does not show are
    // dropped too, so going back to the former choice does not select them again.
    for (auto& g : etatFiche.Gardes) g.clear();
    Disposer();
    ListeAbsRet->Invalidate();
}

// ---------------------------------------------------------------- criteria

void TFicheListeAbsRet::BtnSelectionClassesClick() {
    // The dialog works on a copy, so a cancelled choice leaves the current classes untouched and
    // nothing is refreshed.
    EnsembleFicheListeAbsRet choisies;
    LongSetReunir(SelectionRessources[kVueRessourceClasses].Ensemble(), choisies.e);
    if (!SelectionnerClassesDansListe(choisies.e)) return;
    SelectionRessources[kVueRessourceClasses].Definir(choisies.e);
    // The selection is made of positions, which would point at other pupils' rows once the list is
    // rebuilt with the new classes.
    ListeAbsRet->ViderSelection();
    ListeAbsRetActualiser();
    // Emptying the set and then uniting the choice into it amounts to a copy. This set outlives
    // the form and gives the next one its classes. If it is left empty, FormCreate fills it with
    // the extracted classes.
    LongSetVider(SelectionClassesMemorisee);
    LongSetReunir(choisies.e, SelectionClassesMemorisee);
}

void TFicheListeAbsRet::BtnRegimeClick() {
    EnsembleFicheListeAbsRet choisis(RegimesChoisisAbsRet());
    // The chooser's table has to be created before it is filled and is released on both outcomes.
    // The ticks are read back before the release.
    CreerTableListeSelection();
    RemplirListeSelectionRegimes(choisis.e);
    const bool valide = OuvrirListeSelection(vcl::TPoint{50, 100}, TraduireCle("EcnExtractionEleveSelectionRegimes"),
                                             TraduireCle("EcnExtractionEleveCocherLesRegimes"),
                                             [] { DefinirColonnesLibelleCoche(TraduireCle("EcnAffListeAbsRetRegime"), ""); }) == mrOk;
    if (valide) {
        RecupererCochesListeSelection(choisis.e);
        std::vector<uint32_t>& r = RegimesChoisisAbsRet();
        r.clear();
        // The chooser marks the "no regime" row with 0xFFFFFFFF, where the criteria use 0. Ticks
        // {4, 0xFFFFFFFF} thus become {4, 0}. The set is indexed from 1.
        for (uint32_t i = 1; i <= choisis.e.Nombre; ++i) r.push_back(choisis.e[i] == 0xFFFFFFFFu ? 0 : choisis.e[i]);
    }
    LibererTableListeSelection();
    ListeAbsRet->ViderSelection();
    ListeAbsRetActualiser();
}

void TFicheListeAbsRet::ActualiserCriteres() {
    // The names are handed over with a total, so that the label can tell a full choice from a
    // partial one. A class adds an entry whether or not its name was read, while a regime record
    // that cannot be read is left out.
    std::vector<std::string> noms;
    const LongSet& classes = SelectionRessources[kVueRessourceClasses].Ensemble();
    for (uint32_t i = 1; i <= classes.Nombre; ++i) {
        std::string nom;
        LireNomClasse(classes[i], nom);
        noms.push_back(nom);
    }
    AfficherLibelleCritere(LabelClassesChoisies, noms, ClassesCompterNonHistoriques());
    noms.clear();
    for (uint32_t regime : RegimesChoisisAbsRet()) {
        // Pupils without a regime are a criterion but not a regime. They have no name to show, and
        // counting them would distort the comparison with the total.
        if (regime == 0) continue;
        if (const auto r = LireEnregistrement<RegimeEleve>(regime)) noms.push_back(r->Libelle.Texte());
    }
    AfficherLibelleCritere(LabelRegimesChoisis, noms, RegimesEleveCompterUtilises());
}

// Kept outside the form, so that the next form opens on the same tab.
void TFicheListeAbsRet::PageNumerosChange() { etatFiche.OngletNumeros = PageNumeros->currentIndex(); }

// ---------------------------------------------------------------- weeks and period

void TFicheListeAbsRet::DefinirSemaines() {
    // Shows the stored dates as a run of whole weeks. Dates falling in weeks 5 and 7 give {5, 6,
    // 7}, whatever gaps the stored week set has. That set is only tested for emptiness: when it is
    // empty the selector is emptied too. A start before the year counts as week 1, an end before
    // the start as the start's week, and nothing beyond week 53 is added.
    TCustomDomaine* d = DomaineAbsRet->LireDomaine(1);
    if (!d) return;
    TypeDomaineHebdomadaire semaines{};
    if (!VieScolaire.Semaines.EstVide()) {
        const int32_t premiere = std::max(1, SemaineDeLaDateListeAbsRet(VieScolaire.DateDebut));
        const int32_t derniere = std::max(premiere, SemaineDeLaDateListeAbsRet(VieScolaire.DateFin));
        for (int32_t s = premiere; s <= std::min<int32_t>(derniere, 53); ++s) semaines.Ajouter(s);
    }
    // A teacher or a consultation user is held to the weeks he may consult. For other users the
    // active weeks are left as they were prepared.
    if (ModeEnseignant()) d->DefinirSemainesActives(SemainesConsultablesProfesseur());
    else if (AdministrationEcrans.AccesConsultation()) d->DefinirSemainesActives(SemainesConsultablesConsultation());
    d->DefinirDomaine(semaines);
}

void TFicheListeAbsRet::DomaineSurPreModificationDomaine() {
    const TCustomDomaine* d = DomaineAbsRet->LireDomaine(1);
    // Keeps only the last week of the current set, as a fallback for a change that would empty the
    // selector. With {5, 6, 7} it keeps {7}, and the week selector then falls back to week 7
    // instead of showing nothing.
    etatFiche.SemainesAvant = {};
    if (d && !d->Domaine.EstVide()) etatFiche.SemainesAvant.Ajouter(TMethodesDomaine::DerniereSemaine(d->Domaine));
}

void TFicheListeAbsRet::DomaineSurPostModificationDomaine() {
    TCustomDomaine* d = DomaineAbsRet->LireDomaine(1);
    if (!d) return;
    // The school-life range is one unbroken period, so the weeks between the first and the last
    // chosen are filled in: a click leaving {3, 6} becomes {3, 4, 5, 6}. If the change left
    // nothing, the week kept by DomaineSurPreModificationDomaine is used, and if that is empty too
    // nothing changes.
    TypeDomaineHebdomadaire choisies = d->Domaine;
    if (choisies.EstVide()) choisies = etatFiche.SemainesAvant;
    if (choisies.EstVide()) return;
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(choisies), derniere = TMethodesDomaine::DerniereSemaine(choisies);
    TypeDomaineHebdomadaire continues{};
    for (int32_t s = premiere; s <= derniere; ++s) continues.Ajouter(s);
    EcrireSemainesVieScolaire(continues);
    d->DefinirDomaine(continues);
    double debut = 0, fin = 0;
    SemainesDonnerDates(premiere, derniere, debut, fin);
    // With the period chooser docked the dates go through it, and its answer reaches
    // ModificationPeriodeAbsence, which stores the range and refreshes the list. Without it both
    // are done here.
    if (PanelPeriodeAbsenceAncre) ActualiserPanelPeriodeAbsence(PeriodeDates{debut, fin});
    else {
        DefinirPeriodeVieScolaire(debut, fin);
        ListeAbsRetActualiser();
    }
}

namespace {

// The period chooser's answer: the range becomes the school-life range, and the list follows it.
void ModificationPeriodeAbsence(TFichePeriodeAbsence*, const PeriodeDates& p) {
    DefinirPeriodeVieScolaire(p.Debut, p.Fin);
    // The dates are stored even during a refresh, but the rest is skipped. SurActualiser is what
    // prompts the chooser then, and it goes on to read these dates itself. Refreshing again from
    // here would re-enter it.
    if (etatFiche.Actualisation) return;
    etatFiche.ChangementPeriode = true;
    if (TFicheListeAbsRet* f = ficheListeAbsRet) {
        // DefinirSemaines empties the selector when the stored week set is empty. One week is
        // enough to avoid that, because the weeks shown are worked out from the dates. The
        // resulting set is then stored back.
        if (VieScolaire.Semaines.EstVide()) VieScolaire.Semaines.Ajouter(std::max(1, SemaineDeLaDateListeAbsRet(p.Debut)));
        f->DefinirSemaines();
        if (const TCustomDomaine* d = f->DomaineAbsRet->LireDomaine(1)) EcrireSemainesVieScolaire(d->Domaine);
    }
    ListeAbsRetActualiser();
    etatFiche.ChangementPeriode = false;
}

} // namespace

// ---------------------------------------------------------------- title, counts, contacts

void TFicheListeAbsRet::ActualiserTitre() {
    // The singular serves for 0 and 1, the plural from 2, as French requires. The count is taken
    // from the rows built, so the title has to be refreshed after Reconstruire.
    const auto compte = [](uint8_t genre, const char* singulier, const char* pluriel) {
        const uint32_t n = LignesAbsRetCompterGenre(genre);
        return std::to_string(n) + " " + TraduireCle(n > 1 ? pluriel : singulier);
    };
    std::string titre = "  ";
    switch (ChoixListeAbsRet()) {
    case 0:
        titre += TraduireCle("EcnAffListeAbsRetEleveTitreAbsEtRet") + "   (" +
                 compte(kLigneAbsRetAbsence, "EcnAffListeAbsRetEleveTitreAbsence", "EcnAffListeAbsRetEleveTitreAbsences") + ", " +
                 compte(kLigneAbsRetRetard, "EcnAffListeAbsRetEleveTitreRetard", "EcnAffListeAbsRetEleveTitreRetards") + ", " +
                 compte(kLigneAbsRetRepas, "EcnAffListeAbsRetEleveTitreAbsenceRepas", "EcnAffListeAbsRetEleveTitreAbsencesRepas") + ")";
        break;
    case 1:
        titre += TraduireCle("EcnAffListeAbsRetEleveTitreAbs") + "   (" +
                 compte(kLigneAbsRetAbsence, "EcnAffListeAbsRetEleveTitreAbsence", "EcnAffListeAbsRetEleveTitreAbsences") + ")";
        break;
    case 2:
        titre += TraduireCle("EcnAffListeAbsRetEleveTitreRet") + "   (" +
                 compte(kLigneAbsRetRetard, "EcnAffListeAbsRetEleveTitreRetard", "EcnAffListeAbsRetEleveTitreRetards") + ")";
        break;
    case 3:
        titre += TraduireCle("EcnAffListeAbsRetEleveTitreAbsRep") + "   (" +
                 compte(kLigneAbsRetRepas, "EcnAffListeAbsRetEleveTitreAbsenceRepas", "EcnAffListeAbsRetEleveTitreAbsencesRepas") + ")";
        break;
    case 4:
        titre += TraduireCle("EcnAffListeAbsRetEleveTitreInfirmerie") + "   (" +
                 compte(kLigneAbsRetInfirmerie, "EcnAffListeAbsRetEleveTitrePassageInfirmerie",
                        "EcnAffListeAbsRetEleveTitrePassagesInfirmerie") +
                 ")";
        break;
    default: break;
    }
    PanelTitre->SetCaption(titre);
}

void TFicheListeAbsRet::ActualiserNombreSelection() {
    TitreSelectionListeAbsenceEleves->SetCaption(std::to_string(ListeAbsRet->NombreLignesSelectionnees()));
}

void TFicheListeAbsRet::DeclarerListeResponsables() {
    // The list stores nothing: each cell looks up the selected pupil's contact when it is drawn.
    // Invalidating the list is therefore enough to bring it up to date after a change of
    // selection.
    auto* l = ListeResponsables;
    l->SupprimerColonnes();
    const std::array<int, 3> largeurs{165, 85, 85};
    for (int k = 0; k < 3; ++k) {
        const std::string nom = std::to_string(10 + k);
        l->AjouterColonne(nom, largeurs[size_t(k)], nullptr, nullptr,
                          [this, k](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
                              TCanvas& c = liste->Canvas();
                              // The cell is painted white before any test, so that each early
                              // return below leaves a blank cell and not the previous pupil's
                              // text.
                              c.Brush.Color = clWhite;
                              c.Font.SetColor(clBlack);
                              c.FillRect(r);
                              // Contacts are shown for exactly one selected row. With several, the
                              // three lines stay blank.
                              if (ListeAbsRet->NombreLignesSelectionnees() != 1) return;
                              const auto ligne = LigneAbsRetALaPosition(uint32_t(ListeAbsRet->LigneSelectionnee(1)));
                              TTableStockage* te = UniteEleves().Table();
                              if (!ligne || !te || !UniteTelephones().Table()) return;
                              // Drawing moves the current record of both tables, so both are put
                              // back when the cell is done. The pupil has to be made current
                              // before his contact is looked for, because that search is given
                              // only a rank.
                              TPositionSauvee gardeEleves(te);
                              TPositionSauvee gardeTelephones(UniteTelephones().Table());
                              // Rows count from 0 and contacts from 1, so row 2 asks for the
                              // pupil's third contact.
                              if (!StockageAllerAuRecord(te, ligne->Eleve) || !ChercherTelephoneEleve(row + 1)) return;
                              const TelephoneEleve& t = TelephoneCourant();
                              std::string texte;
                              if (k == 0) texte = t.Nom.Texte();
                              else FormaterNumeroTelephone(k == 1 ? t.Domicile.Texte() : t.Bureau.Texte(), texte);
                              DessinerTexteCellule(c, r, 2, 0, texte, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
                          },
                          nullptr, "");
    }
    l->SetFixedRows(0);
    l->SetFixedCols(0);
    l->SetVyxOptions(TVyxOptions(0));
    // The list always has three rows and no table to step through. Moving to a row therefore only
    // checks that it is 0, 1 or 2, and there is no position to save or restore, since each cell
    // protects the tables it reads.
    l->SurAccederAuPremier = [](TObject*, TListCoord c) { return c.Y >= 0 && c.Y < 3; };
    l->SurAvancer = [](TObject*, TListCoord c) { return c.Y >= 0 && c.Y < 3; };
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->DefinirNombreLignes(3, 0, 0);
}

void TFicheListeAbsRet::AfficherContactsEtResponsables() {
    ListeResponsables->Invalidate();
    // The guardians follow the first selected row even when several are selected, unlike the
    // contact list above. Without a selection the pupil passed is 0.
    uint32_t eleve = 0;
    if (ListeAbsRet->NombreLignesSelectionnees() > 0)
        if (const auto l = LigneAbsRetALaPosition(uint32_t(ListeAbsRet->LigneSelectionnee(1)))) eleve = l->Eleve;
    AfficherResponsablesEleve(eleve);
}

// ---------------------------------------------------------------- rows and layout

void TFicheListeAbsRet::Reconstruire() {
    // The last row read is forgotten before the rows are replaced, so that nothing is drawn from a
    // row that no longer exists. The selection is not handled here: callers empty it or restore it
    // from the kept records.
    PositionLue = 0;
    LigneLue.reset();
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [] { LignesAbsRetConstruire(); });
    DefinirNombreLignes();
}

void TFicheListeAbsRet::DefinirNombreLignes() {
    const std::string tri1 = ListeAbsRet->LireColonneTri(1), tri2 = ListeAbsRet->LireColonneTri(2);
    // Sorting needs both column names. They can be missing during FormCreate, where the rows are
    // built before the columns are declared.
    if (!tri1.empty() && !tri2.empty()) LignesAbsRetTrier(tri1, tri2, true);
    PositionLue = 0;
    LigneLue.reset();
    ListeAbsRet->DefinirNombreLignes(int(LignesAbsRetNombre()), 0, 0);
    ListeAbsRet->Invalidate();
}

void TFicheListeAbsRet::Disposer() {
    // The window's width class, from 1 to 6, gives the row height. Without a main window layout
    // class 4 is used, that is 19 pixels.
    const int classe = DispositionFenetrePrincipale ? std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 6) : 4;
    static constexpr int kHauteurs[6] = {16, 17, 18, 19, 20, 20};
    auto* l = ListeAbsRet;
    l->Liste->SetDefaultRowHeight(kHauteurs[classe - 1]);
    if (l->Liste->FixedRows() == 2) l->Liste->EcrireHauteurLigne(0, kHauteurs[classe - 1]);
    // The list is as wide as its columns plus 24 pixels, within the panel, and is centred there.
    // In a panel of 1000, columns totalling 700 give a width of 724 at x = 138. Columns totalling
    // 1100 give a width of 1000 at x = 0.
    const int largeur = std::max(0, std::min(l->CalculerLargeurTotale() + 24, PanelFondListe->Width()));
    l->SetBounds(std::max(0, (PanelFondListe->Width() - largeur) / 2), 0, largeur, std::max(0, PanelFondListe->Height()));
    l->Disposer();
    // The week selector takes what the tabs leave. With tools 1120 wide and tabs of 340 the limit
    // is 772, so the selector runs from 200 to 772 and the tabs start at 778. On a narrow window
    // the selector keeps 200 pixels and the tabs do not go left of x = 200.
    const int largeurTitre = PanelOutils->Width() - PageNumeros->width() - 8;
    DomaineAbsRet->SetBounds(200, 0, std::max(200, largeurTitre - 200), 36);
    PageNumeros->move(std::max(200, PanelOutils->Width() - PageNumeros->width() - 2), 0);
}

// ---------------------------------------------------------------- outside routines

namespace {

// The docking object receives the addresses of the form pointer and of the docked flag, so both
// have to be declared before it. The steps below are called by that object as the page shows,
// refreshes, resizes or removes the list.
TEcranAncre<TFicheListeAbsRet> ecranFicheListeAbsRet = [] {
    using F = TFicheListeAbsRet;
    TEcranAncre<F> e(&ficheListeAbsRet, &etatFiche.Affiche);
    e.Panneaux = {&F::PanelListeAbsRet};
    e.SuivreTailleHote = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        // The mode and the form pointer are set before FormCreate because the routines it leads to
        // may consult them.
        DefinirModeCourantAbsences(kModeListeAbsencesEleve);
        ficheListeAbsRet = &f;
        f.FormCreate();
    };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // The mode has to be this one before SurAfficher refreshes the list, since
        // ListeAbsRetActualiser returns at once under another mode.
        DefinirModeCourantAbsences(kModeListeAbsencesEleve);
        f.PanelListeAbsRet->SetAlign(TAlign::alClient);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelListeAbsRet->Show();
        if (QWidget* boutons = PanneauBoutonsAbsences()) {
            // The absence page's buttons are shared and move into this form while it is shown. Qt
            // hides a widget when its parent changes, hence the explicit show.
            boutons->setParent(f.PanelBoutons);
            boutons->move(0, 0);
            boutons->show();
        }
        AttacherInfosResponsablesEleve(f.PanelFondResponsable, f.PanelFondContacts);
        // The chooser is placed before the refresh, which compares its dates with the stored
        // range.
        AfficherPanelPeriodeAbsence(f.PanelDates, PeriodeDates{VieScolaire.DateDebut, VieScolaire.DateFin}, clWhite, ModificationPeriodeAbsence);
        ListeAbsRetActualiser();
        if (f.ListeAbsRet->NombreLignesSelectionnees() > 0) f.SurSelection();
        f.Disposer();
    };
    e.SurRetirer = [](F& f) { f.PanelListeAbsRet->Hide(); };
    e.SurDetacher = [](F&) {
        RetirerPanelPeriodeAbsence();
        DetacherInfosResponsablesEleve();
    };
    // The shared buttons have to leave this form, because Qt deletes a panel's children along with
    // it. The mode is cleared only if it is still this list's, so that a mode already set by
    // another screen is kept.
    e.SurRendre = [](F&) {
        RendrePanneauBoutonsAbsences();
        if (ModeCourantAbsences() == kModeListeAbsencesEleve) DefinirModeCourantAbsences(0);
    };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    e.SurActualiser = [](F& f, int32_t) {
        // While this is set, the combo's handler does nothing and the period chooser's answer only
        // stores its dates. Without it the answer would start a second refresh inside this one.
        etatFiche.Actualisation = true;
        // the chooser follows a range set elsewhere, and answers with the range it allows (a user
        // held to a window of weeks gets no row outside it)
        const PeriodeDates periode{VieScolaire.DateDebut, VieScolaire.DateFin};
        if (PanelPeriodeAbsenceAncre && FichePeriodeAbsence && FichePeriodeAbsence->PeriodePickers() != periode)
            ActualiserPanelPeriodeAbsence(periode);
        // The order follows what each step reads: the weeks come from the dates the chooser may
        // just have corrected, and the title counts the rows just rebuilt.
        f.DefinirSemaines();
        f.Reconstruire();
        f.ListeResponsables->Invalidate();
        f.ActualiserCriteres();
        f.Disposer();
        f.ActualiserTitre();
        f.ActualiserNombreSelection();
        f.AfficherContactsEtResponsables();
        etatFiche.Actualisation = false;
    };
    return e;
}();

// Serves both as the enabled state of the selection commands and as the first test of their
// routines, which may also be called directly.
bool ListeAbsRetAncreeEtModifiable() { return ListeAbsRetAUneSelection() && ficheListeAbsRet && ficheListeAbsRet->Modifiable(); }


// A selection command's end: the rows again, the kept rows selected again.
void ReconstruireEnGardantSelection() {
    TFicheListeAbsRet* f = ficheListeAbsRet;
    if (!f) return;
    // The caller has to run ListeAbsRetMemoriserSelection before changing the records. Rows are
    // found again by kind and record number, and those that no longer match the list's criteria
    // are left unselected.
    f->Reconstruire();
    ListeAbsRetRestaurerSelection();
    for (auto& g : etatFiche.Gardes) g.clear();
    f->ActualiserTitre();
    f->ActualiserNombreSelection();
    f->Disposer();
}

} // namespace

void ListeAbsRetAncrer(QWidget* hote) {
    // A second request for the list already shown does nothing. If it is docked but another mode
    // is current, docking goes ahead and sets the mode again.
    if (etatFiche.Affiche && ModeCourantAbsences() == kModeListeAbsencesEleve) return;
    ecranFicheListeAbsRet.Afficher(hote);
}

void ListeAbsRetDetacher() {
    if (!etatFiche.Affiche) return;
    ecranFicheListeAbsRet.Retirer();
}

bool ListeAbsRetAncree() { return etatFiche.Affiche && ficheListeAbsRet; }

void ListeAbsRetActualiser() {
    // Under another mode the rows are left as they are. Docking the list refreshes it, so they are
    // rebuilt before they are next shown.
    if (ModeCourantAbsences() != kModeListeAbsencesEleve) return;
    ecranFicheListeAbsRet.Actualiser();
}

void ListeAbsRetAjusterTaille() { ecranFicheListeAbsRet.Redimensionner(); }

bool ListeAbsRetAUneSelection() { return ListeAbsRetAncree() && ficheListeAbsRet->ListeAbsRet->NombreLignesSelectionnees() > 0; }

void ListeAbsRetToutSelectionner() {
    TFicheListeAbsRet* f = ListeAbsRetAncree() ? ficheListeAbsRet : nullptr;
    if (!f || !f->Modifiable()) return;
    for (int p = 1; p <= int(LignesAbsRetNombre()); ++p) f->ListeAbsRet->SelectionnerLigne(p);
    f->ListeAbsRet->Invalidate();
    f->ActualiserNombreSelection();
}

void ListeAbsRetMemoriserSelection() {
    // Replaces whatever was kept before. Record numbers are kept, not positions, because a rebuild
    // or a sort changes the positions. The range test on the kind protects the array, whose entry
    // 0 is unused.
    for (auto& g : etatFiche.Gardes) g.clear();
    for (uint32_t p : ListeAbsRetPositionsSelectionnees())
        if (const auto l = LigneAbsRetALaPosition(p); l && l->Genre >= 1 && l->Genre <= 5) etatFiche.Gardes[l->Genre].push_back(l->Source);
}

void ListeAbsRetRestaurerSelection() {
    TFicheListeAbsRet* f = ficheListeAbsRet;
    if (!f) return;
    auto* l = f->ListeAbsRet;
    l->ViderSelection();
    const int choix = ChoixListeAbsRet();
    for (uint8_t genre = 1; genre <= 5; ++genre) {
        // Choice 0 mixes absences, lateness and meals, so it takes the kinds up to
        // kLigneAbsRetRepas. For the other choices the number of the choice is the number of the
        // kind: choice 2 restores kind 2 only.
        const bool garde = choix == 0 ? genre <= kLigneAbsRetRepas : genre == choix;
        if (!garde) continue;
        for (uint32_t source : etatFiche.Gardes[genre])
            if (const uint32_t p = PositionLigneAbsRet(genre, source)) l->SelectionnerLigne(int(p));
    }
    l->MontrerSelection();
    l->Invalidate();
    f->ActualiserNombreSelection();
}

void ListeAbsRetSupprimerSelection() {
    if (!ListeAbsRetAncreeEtModifiable()) return;
    const int choix = ChoixListeAbsRet();
    // The records are read once, before the question. The number announced and the sets deleted
    // are therefore the same. A row whose kind is none of these four is neither counted nor
    // deleted.
    const std::vector<uint32_t> absences = SourcesSelectionnees(kLigneAbsRetAbsence), retards = SourcesSelectionnees(kLigneAbsRetRetard),
                                repas = SourcesSelectionnees(kLigneAbsRetRepas), passages = SourcesSelectionnees(kLigneAbsRetInfirmerie);
    const size_t n = absences.size() + retards.size() + repas.size() + passages.size();
    if (n == 0) return;
    static constexpr const char* kMots[5][2] = {
        {"EcnAffListeAbsRetEleveRessourceSingulier", "EcnAffListeAbsRetEleveRessourcePluriel"},
        {"EcnAffListeAbsRetEleveAbsenceSingulier", "EcnAffListeAbsRetEleveAbsencePluriel"},
        {"EcnAffListeAbsRetEleveRetardSingulier", "EcnAffListeAbsRetEleveRetardPluriel"},
        {"EcnAffListeAbsRetEleveAbsenceRepasSingulier", "EcnAffListeAbsRetEleveAbsenceRepasPluriel"},
        {"EcnAffListeAbsRetEleveInfirmerieSingulier", "EcnAffListeAbsRetEleveInfirmeriePluriel"}};
    // The word follows the display choice, not the kinds selected: in choice 0 three absences and
    // one lateness are announced as four items under the general plural. A single item uses the
    // singular key without a number.
    const auto& mots = kMots[std::min(choix, 4)];
    const std::string objet = n == 1 ? TraduireCle(mots[0]) : TraduireCle("EcnAffListeAbsRetEleveLes") + " " + std::to_string(n) + " " + TraduireCle(mots[1]);
    if (AfficherMessage(true, TraduireCle("TvlConstVoulezVoussupprimer") + " " + objet + " ?", "", gmConfirmation, mbOui | mbNon) != mrYes)
        return;
    if (!absences.empty()) {
        EnsembleFicheListeAbsRet e(absences);
        AbsencesSupprimerDuTableau(e.e);
    }
    if (!retards.empty()) {
        EnsembleFicheListeAbsRet e(retards);
        RetardsSupprimerDuTableau(e.e);
    }
    if (!repas.empty()) {
        EnsembleFicheListeAbsRet e(repas);
        SupprimerAbsencesRepasListe(e.e);
    }
    if (!passages.empty()) SupprimerTableauPassagesInfirmerie(passages);
    TFicheListeAbsRet* f = ficheListeAbsRet;
    // Nothing is restored here, unlike in the other selection commands: the rows are gone, and the
    // old positions would select their neighbours.
    f->ListeAbsRet->ViderSelection();
    f->Reconstruire();
    f->ActualiserTitre();
    f->ActualiserNombreSelection();
    f->Disposer();
}

void ListeAbsRetReglerSelection(bool regle) {
    if (!ListeAbsRetAncreeEtModifiable()) return;
    if (AfficherMessage(true, TraduireCle("EcnAffListeAbsRetEleveModifierReglement"), "", gmConfirmation, mbOui | mbNon) != mrYes) return;
    // The selection is kept only after the user's agreement, so a refusal leaves nothing behind in
    // Gardes.
    ListeAbsRetMemoriserSelection();
    const int choix = ChoixListeAbsRet();
    // Each kind has its own table and its own routine. Choice 0 goes through the three blocks,
    // while choices 1, 2 and 3 each enter one. A kind with nothing selected is skipped.
    if (choix == 0 || choix == 1) {
        EnsembleFicheListeAbsRet e(etatFiche.Gardes[kLigneAbsRetAbsence]);
        if (e.e.Nombre) AbsencesModifierReglementDuTableau(e.e, regle);
    }
    if (choix == 0 || choix == 2) {
        EnsembleFicheListeAbsRet e(etatFiche.Gardes[kLigneAbsRetRetard]);
        if (e.e.Nombre) RetardsModifierReglementDuTableau(e.e, regle);
    }
    if (choix == 0 || choix == 3) {
        EnsembleFicheListeAbsRet e(etatFiche.Gardes[kLigneAbsRetRepas]);
        if (e.e.Nombre) ModifierReglementAbsencesRepasDuTableau(e.e, regle);
    }
    ReconstruireEnGardantSelection();
}

void ListeAbsRetRendreRecevableSelection(bool recevable) {
    if (!ListeAbsRetAncreeEtModifiable()) return;
    ListeAbsRetMemoriserSelection();
    // Only absences take this change. In choice 0 the selected lateness and meal rows stay as they
    // are, but they were kept too and are selected again at the end. With no absence selected, the
    // kept records are dropped and the list is not rebuilt.
    EnsembleFicheListeAbsRet e(etatFiche.Gardes[kLigneAbsRetAbsence]);
    if (e.e.Nombre == 0) {
        for (auto& g : etatFiche.Gardes) g.clear();
        return;
    }
    AbsencesModifierRecevabiliteDuTableau(e.e, recevable);
    ReconstruireEnGardantSelection();
}

void ListeAbsRetModifierMotifSelection() {
    if (!ListeAbsRetAncreeEtModifiable()) return;
    const int choix = ChoixListeAbsRet();
    // Absences and lateness have separate lists of reasons, so a mixed selection cannot receive
    // one. The command is limited to the choices that show a single one of these kinds.
    if (choix != 1 && choix != 2) return;
    TFicheListeAbsRet* f = ficheListeAbsRet;
    uint32_t motif = 0;
    const bool choisi = choix == 1 ? SelectionnerMotifAbsence(f->ListeAbsRet, motif) : SelectionnerMotifRetard(f->ListeAbsRet, motif);
    // The selection is tested again because the dialog ran in between. It is read after the
    // dialogs, so the reason goes to the rows selected at that moment.
    if (!choisi || !ListeAbsRetAUneSelection()) return;
    if (choix == 1 && !MotifDispenseConfirmeAbsRet(motif)) return;
    ListeAbsRetMemoriserSelection();
    EnsembleFicheListeAbsRet e(etatFiche.Gardes[choix == 1 ? kLigneAbsRetAbsence : kLigneAbsRetRetard]);
    if (e.e.Nombre == 0) {
        for (auto& g : etatFiche.Gardes) g.clear();
        return;
    }
    if (choix == 1) AbsencesModifierMotifDuTableau(e.e, motif);
    else RetardsModifierMotifDuTableau(e.e, motif);
    ReconstruireEnGardantSelection();
}

bool MotifDispenseConfirmeAbsRet(uint32_t motif) {
    const auto m = LireEnregistrement<MotifAbsence>(motif);
    // The question is asked only for a reason marked as a dispensation. A reason that cannot be
    // read, 0 included if no record answers to it, passes without a question.
    if (!m || !m->Dispense) return true;
    return AfficherMessage(true, TraduireCle("EcnAffListeAbsRetEleveMotifDispense"), "", gmConfirmation, mbOui | mbNon) == mrYes;
}

TVyxSortedStringList* ListeAbsRetListe() { return ListeAbsRetAncree() ? ficheListeAbsRet->ListeAbsRet : nullptr; }

std::vector<uint32_t> ListeAbsRetPositionsSelectionnees() {
    std::vector<uint32_t> v;
    TVyxSortedStringList* l = ficheListeAbsRet ? ficheListeAbsRet->ListeAbsRet : nullptr;
    if (!l) return v;
    const uint32_t n = LignesAbsRetNombre();
    // Positions outside 1..n are dropped, since the list may still hold a selection made on a
    // longer set of rows. Sorting gives the display order whatever the order of the clicks: 5 then
    // 2 comes out as {2, 5}.
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i)
        if (const int p = l->LigneSelectionnee(i); p >= 1 && uint32_t(p) <= n) v.push_back(uint32_t(p));
    std::sort(v.begin(), v.end());
    return v;
}

std::string ListeAbsRetLibellePeriode() {
    // The text stays empty when no period chooser is docked.
    std::string t;
    if (PanelPeriodeAbsenceAncre && FichePeriodeAbsence) FichePeriodeAbsence->RecupererLibellePeriode(t);
    return t;
}

namespace {
// A reason is given to a selection of absences or of lateness only.
bool MotifAbsRetSelectionnable() { return ListeAbsRetAncreeEtModifiable() && (ChoixListeAbsRet() == 1 || ChoixListeAbsRet() == 2); }
} // namespace

bool LancerImpressionAbsenceSaisieListe(bool requeteSeule) {
    // the list's choices 0..4; the boarding absences are never offered there
    if (ModeCourantAbsences() != kModeListeAbsencesEleve || VieScolaire.GenreEvenement > 4) return false;
    // With requeteSeule the caller only asks whether printing is possible. Nothing is gathered and
    // no window opens.
    if (requeteSeule) return true;
    DemandeImpAbsenceSaisie d;
    d.Mode = std::min<int>(VieScolaire.GenreEvenement, 4);
    d.PositionsSelectionnees = ListeAbsRetPositionsSelectionnees();
    d.Periode = ListeAbsRetLibellePeriode();
    d.ColonnesListe = ColonnesMontreesListe(ListeAbsRetListe());
    d.Lignes = DemandeLignesAbsRetEcran();
    // The rows are copied in display order, so the print window has its own data and does not
    // depend on later changes to the list. The selected positions count from 1 in that same order.
    for (uint32_t p = 1; p <= LignesAbsRetNombre(); ++p)
        if (std::optional<LigneListeAbsRet> l = LigneAbsRetALaPosition(p)) d.Rangs.push_back(*l);
    return OuvrirFicheImpression<TFicheImpAbsenceSaisieListe>(std::move(d));
}

void InitialiserListeAbsRet() {
    etatFiche = {};
    TVueCoquille m;
    m.Couleur = kCouleurTitreFicheListeAbsRet;
    m.Activer = [](QWidget* hote, int32_t) { ListeAbsRetAncrer(hote); };
    m.Desactiver = [] { ListeAbsRetDetacher(); };
    m.Actualiser = [](int32_t) { ListeAbsRetActualiser(); };
    m.Redimensionner = [] { ListeAbsRetAjusterTaille(); };
    InscrireModeAbsences(kModeListeAbsencesEleve, std::move(m));
    // the column customisation edits kind 18 while the list is docked; the pupil file's plain
    // absences page counts as shown too (the date chooser restarts its entry), but its columns are
    // fixed, so the columns editor is never given its lists
    VieScolaireEcrans.AbsencesEleveAffichees = [] { return ListeAbsRetAncree() || AbsencesEleveABFAffichees(); };
    VieScolaireEcrans.ListeAbsencesEleve = []() -> TVyxStringList* { return ListeAbsRetAncree() ? ficheListeAbsRet->ListeAbsRet->Liste : nullptr; };
    TRegistreCoquille& r = RegistreCoquille();
    // Selecting everything needs no existing selection, so its condition is only that the list is
    // docked and modifiable. Deletion also requires a selected row.
    r.AjouterRepondeur("CmdToutSelectionner", {"ListeAbsRet", [] { return ListeAbsRetAncree() && ficheListeAbsRet->Modifiable(); },
                                               [](int32_t) { ListeAbsRetToutSelectionner(); }});
    r.AjouterRepondeur("CmdSupprimerSelection", {"ListeAbsRet", ListeAbsRetAncreeEtModifiable, [](int32_t) { ListeAbsRetSupprimerSelection(); }});
    const uint32_t onglet = 1u << kOngletVieScolaire;
    // shared with the follow-up lists: the list docked answers it
    r.AjouterCommande({"CmdReglerLesAbsRetDesSuivisSelectionnes", "FenCmdReglerLesAbsRetDesSuivisSelectionnes", "MenuEdition", 50, 1, -1,
                       onglet, {}, {}});
    r.AjouterRepondeur("CmdReglerLesAbsRetDesSuivisSelectionnes",
                       {"ListeAbsRet", ListeAbsRetAncreeEtModifiable, [](int32_t) { ListeAbsRetReglerSelection(true); }});
    r.AjouterCommande({"CmdNePasReglerLesAbsOuRetardsSelectionnes", "FenCmdNePasReglerLesAbsOuRetardsSelectionnes", "MenuEdition", 51, 0,
                       -1, onglet, [](int32_t) { ListeAbsRetReglerSelection(false); }, ListeAbsRetAncreeEtModifiable});
    // This command and the next run the same routine. The tag they receive decides: non-zero makes
    // the absences acceptable, 0 makes them not acceptable.
    r.AjouterCommande({"CmdRendreRecevableLesAbsSelectionnees", "FenCmdRendreRecevableLesAbsSelectionnees", "MenuEdition", 52, 1, -1,
                       onglet, [](int32_t tag) { ListeAbsRetRendreRecevableSelection(tag != 0); }, ListeAbsRetAncreeEtModifiable});
    r.AjouterCommande({"CmdRendreNonRecevableLesAbsSelectionnees", "FenCmdRendreNonRecevableLesAbsSelectionnees", "MenuEdition", 53, 0,
                       -1, onglet, [](int32_t tag) { ListeAbsRetRendreRecevableSelection(tag != 0); }, ListeAbsRetAncreeEtModifiable});
    r.AjouterCommande({"CmdModifierMotifAbsRetSelectionnes", "FenCmdModifierMotifAbsRetSelectionnes", "MenuEdition", 54, 0, -1, onglet,
                       [](int32_t) { ListeAbsRetModifierMotifSelection(); }, MotifAbsRetSelectionnable});
}

void FinaliserListeAbsRet() {
    // The screen goes first because its form reads the rows. They are then freed here as well, for
    // the case where no form was left to do it in its destructor.
    ecranFicheListeAbsRet.Finaliser();
    LignesAbsRetLiberer();
    // The two hooks get back the values of a newly built VieScolairePourEcrans, so that other
    // screens no longer call into this list.
    VieScolaireEcrans.AbsencesEleveAffichees = VieScolairePourEcrans{}.AbsencesEleveAffichees;
    VieScolaireEcrans.ListeAbsencesEleve = VieScolairePourEcrans{}.ListeAbsencesEleve;
    // Reset last, since the docking object works on the Affiche field while it closes.
    etatFiche = {};
}

} // namespace tvl
