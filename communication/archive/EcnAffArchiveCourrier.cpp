/*
 * Shows the letters already sent as a list beside a preview, and lets the user filter, group,
 * sort, reopen, reprint or delete them. Construire reads the rows for the current group and period
 * into etatArchive, the level and sort keys decide which are visible and in what order,
 * MontrerLignes pushes them to the list, and Selection reads the user's choice back and drives the
 * preview and buttons. Most actions end in that same cycle. Group, level and sort columns live
 * outside etatArchive, so they survive hiding the page. FicheArchive gives null while the page is
 * hidden, and the public functions rely on it.
 */
#include "communication/archive/EcnAffArchiveCourrier.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "communication/TitreBleu.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/archive/EcnImpCourriersEnvoyes.h"
#include "communication/archive/PageEnvois.h"
#include "communication/archive/PleinEcranArchive.h"
#include "communication/letters/CadreTexteRiche.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/PeriodeAbsence.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "print/dialogs/PatienterImpression.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/TablesModifiees.h"
#include "tables/communication/TvlCourrierEnvoye.h"

namespace tvl {

int GroupeArchiveCourant = kGroupeArchiveEleves;

namespace {

struct ColonneArchive {
    const char* Nom;
    int Largeur;
};

// The columns of each family of groups; the first column's title is the group's for the others.
const std::vector<ColonneArchive> kColonnesEleves = {{"ColArcClasse", 80},        {"ColArcEleve", 150},      {"ColArcDateCourrier", 100},
                                                     {"ColArcLibelleModele", 120}, {"ColArcGenreModele", 100}, {"ColArcDestinataire", 140},
                                                     {"ColArcCumul", 45},          {"ColArcVoie", 90}};
const std::vector<ColonneArchive> kColonnesProfesseurs = {
    {"ColArcProfesseur", 210}, {"ColArcDateCourrier", 100}, {"ColArcLibelleModele", 180}, {"ColArcGenreModele", 180}, {"ColArcVoie", 90}};
const std::vector<ColonneArchive> kColonnesAutres = {
    {"ColArcDestinataire", 140}, {"ColArcDateCourrier", 100}, {"ColArcLibelleModele", 180}, {"ColArcGenreModele", 180}, {"ColArcVoie", 90}};

// The result also indexes trisArchive. All groups other than pupils and teachers share family 2,
// and so share their columns and their remembered sort.
int FamilleGroupe(int groupe) { return groupe == kGroupeArchiveEleves ? 0 : groupe == kGroupeArchiveProfesseurs ? 1 : 2; }
const std::vector<ColonneArchive>& ColonnesGroupe(int groupe) {
    const int f = FamilleGroupe(groupe);
    return f == 0 ? kColonnesEleves : f == 1 ? kColonnesProfesseurs : kColonnesAutres;
}

const char* TitreColonne(const std::string& nom, int groupe) {
    if (nom == "ColArcClasse") return "EcnAffArchiveCourrierClasse";
    if (nom == "ColArcEleve") return "EcnAffArchiveCourrierEleve";
    if (nom == "ColArcProfesseur") return CleGroupeArchive(kGroupeArchiveProfesseurs);
    if (nom == "ColArcDateCourrier") return "EcnAffArchiveCourrierDate";
    if (nom == "ColArcLibelleModele") return "EcnAffArchiveCourrierNomModele";
    if (nom == "ColArcGenreModele") return "EcnAffArchiveCourrierCategorie";
    // The same column has two roles: for pupils it is one column among others, titled as the
    // recipient, while for family 2 it is the first column and takes the name of the group.
    if (nom == "ColArcDestinataire") return groupe == kGroupeArchiveEleves ? "EcnAffArchiveCourrierDestinataire" : CleGroupeArchive(groupe);
    if (nom == "ColArcCumul") return "EcnAffArchiveCourrierCumul";
    // Every name not tested above ends here; among the declared columns that is ColArcVoie alone.
    // A new column needs its own test, or it will carry this title.
    return "EcnAffArchiveCourrierVoie";
}

// The sort columns of the three families, kept for the run.
struct TrisArchive {
    std::string Premier, Second;
};
// FinaliserEcranArchiveCourrier writes these same defaults back, so a change here has to be made
// there too.
TrisArchive trisArchive[3] = {{"ColArcClasse", "ColArcEleve"}, {"ColArcProfesseur", "ColArcDateCourrier"}, {"ColArcDestinataire", "ColArcDateCourrier"}};
// Level 0 sorts the list by its two chosen columns. Levels 1 to 3 keep the order of the tree and
// show ColArcCumul. Groups other than pupils stay at 0, which PoserNiveau enforces.
int niveauArchive = 0;

bool PeutVoirGroupe(int groupe) {
    switch (groupe) {
    case kGroupeArchiveProfesseurs: return AdministrationEcrans.AutoriseAccesCourriersProfesseurs();
    // This group needs both the right to the letters and the companies activity; the pupils' group
    // falls under the default case and needs the right alone.
    case kGroupeArchiveMaitresDeStage: return AdministrationEcrans.AutoriseAccesCourriersResponsables() && AdministrationEcrans.ActiviteEntreprises();
    default: return AdministrationEcrans.AutoriseAccesCourriersResponsables();
    }
}

// Visibles and Selection hold positions in Lignes, not copies, so they mean nothing once Lignes is
// replaced. Construire therefore clears the selection and recomputes the visible rows each time it
// reloads.
struct EtatEcranArchive {
    std::vector<LigneArchiveCourrier> Lignes; // in the tree's order
    std::vector<size_t> Visibles;             // the list's rows
    std::set<size_t> Selection;               // rows of Lignes
    std::vector<int> Groupes;                 // the chooser's entries
    int32_t NombreCourriers = 0;
};
EtatEcranArchive etatArchive;
// Kept apart from ficheArchive because the form can still exist while the page is hidden, until
// the next display or the shutdown releases it.
bool archiveAffichee = false;
// While docked: a change to the letters sent or to the follow-ups, here or on another station,
// rebuilds the list once the event loop is back.
int ticketSuiviArchive = 0;
bool actualisationDemandee = false;
QPointer<QObject> contexteSuiviArchive;

class TFicheArchiveCourrier : public vcl::TForm {
public:
    TFicheArchiveCourrier();

    QWidget* PanelArchiveCourrier = nullptr;
    QWidget* PanelTitre = nullptr;
    QWidget* PanelNiveauxAffichage = nullptr;
    QComboBox* CBoxProfEleve = nullptr;
    TVyxSpeedButton* BtnStat[4] = {};
    QLabel* Label1 = nullptr;
    TVyxPanel* PanelDates = nullptr;
    QLabel* PanelNombreSelection = nullptr;
    QWidget* PanelListe = nullptr;
    TVyxSortedStringList* ListeArchive = nullptr;
    QWidget* PanelBoutons = nullptr;
    QPushButton* BtnReImprimer = nullptr;
    QPushButton* BtnSupprimer = nullptr;
    QWidget* PanelCourrier = nullptr;
    QLabel* PanelFondPage = nullptr;
    TEditeurPageCourrier* WPRichText1 = nullptr;
    QPushButton* BtnPleinEcran = nullptr;
    std::unique_ptr<TTvlCourrier> Courrier;

    // Translates a row of the list, fixed rows included, into a line through Visibles. The pointer
    // leads into Lignes, so it must not be kept past a call to Construire. Callers test it for
    // null, which stands for a row without a line.
    const LigneArchiveCourrier* LigneDe(int row) const {
        return LigneDeRangeeEnvois(etatArchive.Lignes, etatArchive.Visibles, row, ListeArchive->Liste->FixedRows());
    }
    void DeclarerColonnes();
    void Selection();
    void MontrerCourrier();
    void BoutonsSelonSelection();
};
QPointer<TFicheArchiveCourrier> ficheArchive;

TFicheArchiveCourrier* FicheArchive() { return archiveAffichee ? ficheArchive.data() : nullptr; }

// Has to run after each change of level, unfolding or sort key, because the list is drawn through
// Visibles. At level 0 the keys must be up to date beforehand. The comparison ignores case, and
// the stable sort leaves rows with two equal keys in the order they had in Lignes.
void CompterVisibles() {
    EtatEcranArchive& e = etatArchive;
    e.Visibles = IndicesVisiblesEnvois(e.Lignes);
    if (niveauArchive == 0)
        std::stable_sort(e.Visibles.begin(), e.Visibles.end(), [&e](size_t a, size_t b) {
            const LigneArchiveCourrier &x = e.Lignes[a], &y = e.Lignes[b];
            if (const int c = win::CompareIgnoreCase1252(x.Cle1, y.Cle1)) return c < 0;
            return win::CompareIgnoreCase1252(x.Cle2, y.Cle2) < 0;
        });
}

// The keys are stored in the lines so that the sort does not build texts at each comparison. They
// depend on the family, hence a new computation after a change of group or of sort column.
void CalculerClesTri() {
    const TrisArchive& t = trisArchive[FamilleGroupe(GroupeArchiveCourant)];
    for (LigneArchiveCourrier& l : etatArchive.Lignes) {
        l.Cle1 = CleTriColonneArchive(l, t.Premier);
        l.Cle2 = CleTriColonneArchive(l, t.Second);
    }
}

TDessinColonne CelluleArchive(std::string colonne) {
    return [colonne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
        // The form is looked up at each drawing instead of being captured, so a cell painted while
        // the page is hidden comes out blank rather than using stale rows.
        TFicheArchiveCourrier* f = FicheArchive();
        const LigneArchiveCourrier* l = f ? f->LigneDe(row) : nullptr;
        if (!l) return DessinerCelluleEnvois(liste, r, vcl::clWhite, vcl::clBlack, false, "");
        vcl::TColor fond, encre;
        CouleursLigneEnvois(l->Niveau, kNiveauCourrierArchive, etat & gdSelected, fond, encre);
        DessinerCelluleEnvois(liste, r, fond, encre, l->Niveau < kNiveauCourrierArchive, TexteColonneArchive(*l, colonne));
    };
}

void PoserNiveau(int niveau) {
    // For pupils, 5 becomes 3 and -1 becomes 0; for any other group, every value becomes 0.
    niveauArchive = GroupeArchiveCourant == kGroupeArchiveEleves ? std::clamp(niveau, 0, 3) : 0;
    PoserNiveauEnvois(etatArchive.Lignes, niveauArchive, [](const LigneArchiveCourrier& l) { return l.EstCourrier; });
    CompterVisibles();
}

// The list shows the rows and the selection set again, in the order it reads.
void MontrerLignes(TFicheArchiveCourrier* f) {
    f->ListeArchive->SetNombreTris(niveauArchive == 0 ? 2 : 0);
    if (niveauArchive == 0) {
        const TrisArchive& t = trisArchive[FamilleGroupe(GroupeArchiveCourant)];
        f->ListeArchive->DefinirColonneTri(1, t.Premier);
        f->ListeArchive->DefinirColonneTri(2, t.Second);
    }
    // Only the pupils' columns include ColArcCumul, hence the test of its number first. It is
    // hidden at level 0, where rows are not grouped.
    if (f->ListeArchive->LireNumeroColonne("ColArcCumul") >= 0) f->ListeArchive->AfficherColonneNommee("ColArcCumul", niveauArchive != 0);
    for (int n = 0; n < 4; ++n) f->BtnStat[n]->SetDown(n == niveauArchive);
    f->ListeArchive->DefinirNombreLignes(int(etatArchive.Visibles.size()), 2, 0);
    f->ListeArchive->ViderSelection();
    const int fixes = f->ListeArchive->Liste->FixedRows();
    // The selection is kept as positions in Lignes, so each visible row is looked up in the set
    // and then shifted by the fixed rows: with one fixed row, visible position 4 is row 5 of the
    // list. A chosen letter that is folded away gets no row here, and the next call to Selection
    // drops it from the set.
    for (size_t p = 0; p < etatArchive.Visibles.size(); ++p)
        if (etatArchive.Selection.count(etatArchive.Visibles[p])) f->ListeArchive->SelectionnerLigne(int(p) + fixes);
    f->ListeArchive->Invalidate();
}

void Construire() {
    EtatEcranArchive& e = etatArchive;
    e.Lignes = ConstruireLignesArchiveCourrier(GenreDuGroupeArchive(GroupeArchiveCourant), VieScolaire.DateDebut, VieScolaire.DateFin);
    e.Selection.clear();
    e.NombreCourriers = 0;
    // EstCourrier counts as 0 or 1, so 3 group rows and 5 letters give 5.
    for (const LigneArchiveCourrier& l : e.Lignes) e.NombreCourriers += l.EstCourrier;
    // The keys come before the level, because PoserNiveau ends in CompterVisibles, which sorts on
    // them at level 0.
    CalculerClesTri();
    PoserNiveau(niveauArchive);
}

// Reloads everything and loses the selection. A caller that wants to keep it must remember the
// letters by their identity beforehand and choose them again afterwards, as the table follow-up
// does.
void Actualiser() {
    TFicheArchiveCourrier* f = FicheArchive();
    if (!f) return;
    Construire();
    f->Label1->setText(win::ToQString(" " + TraduireCle("EcnAffArchiveCourrierListeCourriersEnvoyes") + " " +
                                      std::to_string(etatArchive.NombreCourriers)));
    MontrerLignes(f);
    // The set has just been emptied, so reading the list back also puts away the preview and
    // disables the buttons.
    f->Selection();
    DisposerArchiveCourrier();
}

// Builds the controls, then settles the group and wires the events. On the display path
// archiveAffichee is still false at this point, so FicheArchive gives null and the public
// functions that go through it do nothing until AfficherArchiveCourrier sets the flag.
TFicheArchiveCourrier::TFicheArchiveCourrier() : TForm(nullptr) {
    setObjectName("FicheArchiveCourrier");
    PanelArchiveCourrier = vcl::Child<QWidget>(this, "PanelArchiveCourrier");
    auto* v = new QVBoxLayout(PanelArchiveCourrier);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    PanelTitre = vcl::Child<QWidget>(PanelArchiveCourrier, "PanelTitre");
    v->addWidget(PanelTitre);
    QHBoxLayout* h = PoserBandeauEnvois(PanelTitre);
    PanelNiveauxAffichage = vcl::Child<QWidget>(PanelTitre, "PanelNiveauxAffichage");
    auto* hn = new QHBoxLayout(PanelNiveauxAffichage);
    hn->setContentsMargins(0, 0, 0, 0);
    CBoxProfEleve = vcl::Child<QComboBox>(PanelNiveauxAffichage, "CBoxProfEleve");
    CBoxProfEleve->setMinimumWidth(150);
    hn->addWidget(CBoxProfEleve);
    static constexpr const char* kBoutons[4] = {"BtnSansStat", "BtnStatNiv1", "BtnStatNiv2", "BtnStatNiv3"};
    static constexpr const char* kBulles[4] = {"EcnAffArchiveCourrierHintBtnSansStat", "EcnAffArchiveCourrierHintBtnStatNiv1",
                                               "EcnAffArchiveCourrierHintBtnStatNiv2", "EcnAffArchiveCourrierHintBtnStatNiv3"};
    for (int n = 0; n < 4; ++n) {
        BtnStat[n] = CreerBoutonNiveauEnvois(PanelNiveauxAffichage, kBoutons[n], n, TraduireCle(kBulles[n]), AppliquerNiveauArchive);
        hn->addWidget(BtnStat[n]);
    }
    h->addWidget(PanelNiveauxAffichage);
    Label1 = vcl::Child<QLabel>(PanelTitre, "Label1");
    MettreEnGras(Label1);
    h->addWidget(Label1, 1);
    PanelDates = CreerPanneauDatesEnvois(PanelTitre, h);
    PanelNombreSelection = vcl::Child<QLabel>(PanelTitre, "PanelNombreSelection");
    PanelNombreSelection->setMinimumWidth(40);
    PanelNombreSelection->setAlignment(Qt::AlignCenter);
    h->addWidget(PanelNombreSelection);

    QWidget* corps = vcl::Child<QWidget>(PanelArchiveCourrier, "PanelCorps");
    v->addWidget(corps, 1);
    auto* hc = new QHBoxLayout(corps);
    hc->setContentsMargins(10, 10, 10, 10);
    hc->setSpacing(20);
    PanelListe = vcl::Child<QWidget>(corps, "PanelListe");
    auto* lv = new QVBoxLayout(PanelListe);
    lv->setContentsMargins(0, 0, 0, 0);
    ListeArchive = vcl::Child<TVyxSortedStringList>(PanelListe, "ListeArchive");
    lv->addWidget(ListeArchive, 1);
    PanelBoutons = vcl::Child<QWidget>(PanelListe, "PanelBoutons");
    PanelBoutons->setFixedHeight(35);
    BtnReImprimer = vcl::Child<QPushButton>(PanelBoutons, "BtnReImprimer");
    BtnReImprimer->setGeometry(10, 5, 250, 25);
    BtnSupprimer = vcl::Child<QPushButton>(PanelBoutons, "BtnSupprimer");
    BtnSupprimer->setGeometry(270, 5, 250, 25);
    lv->addWidget(PanelBoutons);
    hc->addWidget(PanelListe);
    PanelCourrier = vcl::Child<QWidget>(corps, "PanelCourrier");
    auto* cv = new QVBoxLayout(PanelCourrier);
    cv->setContentsMargins(0, 0, 0, 0);
    BtnPleinEcran = vcl::Child<QPushButton>(PanelCourrier, "BtnPleinEcran");
    BtnPleinEcran->setText(win::ToQString(TraduireCle("EcnAffArchiveCourrierRedaction")));
    cv->addWidget(BtnPleinEcran, 0, Qt::AlignLeft);
    PanelFondPage = vcl::Child<QLabel>(PanelCourrier, "PanelFondPage");
    PanelFondPage->setAlignment(Qt::AlignCenter);
    PanelFondPage->setAutoFillBackground(true);
    cv->addWidget(PanelFondPage, 1);
    WPRichText1 = vcl::Child<TEditeurPageCourrier>(PanelCourrier, "WPRichText1");
    cv->addWidget(WPRichText1, 1);
    hc->addWidget(PanelCourrier, 1);

    // FormCreate
    BtnPleinEcran->setToolTip(win::ToQString(TraduireCle("EcnAffArchiveCourrierRedaction")));
    BtnPleinEcran->hide();
    etatArchive.Selection.clear();
    // The chooser's entries and Groupes are filled in the same order: entry i of the box is
    // Groupes[i], which need not be group i when some groups are refused.
    etatArchive.Groupes.clear();
    for (int g = 0; g < kNombreGroupesArchive; ++g)
        if (PeutVoirGroupe(g)) etatArchive.Groupes.push_back(g);
    {
        const QSignalBlocker silence(CBoxProfEleve);
        for (int g : etatArchive.Groupes) CBoxProfEleve->addItem(win::ToQString(TraduireCle(CleGroupeArchive(g))));
        // the remembered group for a user with both rights, else the first entry's
        const bool lesDeux = AdministrationEcrans.AutoriseAccesCourriersResponsables() && AdministrationEcrans.AutoriseAccesCourriersProfesseurs();
        const auto ou = std::find(etatArchive.Groupes.begin(), etatArchive.Groupes.end(), GroupeArchiveCourant);
        // With only one of the two rights, the first permitted group is taken even if the
        // remembered one is allowed. With no group at all, the pupils' group stands in and the box
        // is left without a current entry.
        if (!lesDeux || ou == etatArchive.Groupes.end())
            GroupeArchiveCourant = etatArchive.Groupes.empty() ? kGroupeArchiveEleves : etatArchive.Groupes.front();
        const auto choisi = std::find(etatArchive.Groupes.begin(), etatArchive.Groupes.end(), GroupeArchiveCourant);
        CBoxProfEleve->setCurrentIndex(choisi == etatArchive.Groupes.end() ? -1 : int(choisi - etatArchive.Groupes.begin()));
    }
    WPRichText1->hide();
    PanelFondPage->setText(win::ToQString(TraduireCle("EcnAffArchiveCourrierSelectionnezUnCourrier")));
    // The level survives from one display to the next, but the group may have changed just above,
    // and only pupils have levels.
    if (GroupeArchiveCourant != kGroupeArchiveEleves) niveauArchive = 0;
    for (TVyxSpeedButton* b : BtnStat) b->setVisible(GroupeArchiveCourant == kGroupeArchiveEleves);
    auto* l = ListeArchive;
    PreparerListeEnvois(
        l, [this](int rangee) { return LigneDe(rangee) != nullptr; }, [this] { Selection(); }, SupprimerArchivesSelectionnees,
        DeplierLigneArchive);
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri1"));
    l->DefinirLibelleTri(2, TraduireCle("TvlConstTri2"));
    DeclarerColonnes();
    // Only Visibles is sorted again; Lignes does not move. The positions held in the selection
    // therefore stay right, and MontrerLignes chooses the same letters at their new rows. The
    // choice is stored per family, so teachers and pupils each keep their own.
    l->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges changes) {
        TrisArchive& t = trisArchive[FamilleGroupe(GroupeArchiveCourant)];
        if (changes & TriBit(1)) t.Premier = ListeArchive->LireColonneTri(1);
        if (changes & TriBit(2)) t.Second = ListeArchive->LireColonneTri(2);
        CalculerClesTri();
        CompterVisibles();
        MontrerLignes(this);
    };
    l->SurAccederInfoFantome = [this](vcl::TObject*, int colonne, int row) {
        const LigneArchiveCourrier* li = LigneDe(row);
        // Group rows have no hint, and neither do the columns left out of the set below, such as
        // the date.
        if (!li || !li->EstCourrier) return std::string();
        const std::string nom = ListeArchive->LireNomColonne(colonne);
        static const std::set<std::string> kAvecBulle = {"ColArcClasse", "ColArcEleve", "ColArcLibelleModele", "ColArcGenreModele",
                                                         "ColArcDestinataire"};
        return kAvecBulle.count(nom) ? TexteColonneArchive(*li, nom) : std::string();
    };
    // Lets the list offer deletion on letter rows only, and never in consultation.
    // SupprimerArchivesSelectionnees tests the access again, since it can be reached by other
    // ways.
    l->SurRequeteSuppression = [this](vcl::TObject*, TListCoord c) {
        const LigneArchiveCourrier* li = LigneDe(c.Y);
        return li && li->EstCourrier && !AdministrationEcrans.AccesConsultation();
    };
    BtnReImprimer->setText(win::ToQString(TraduireCle("EcnAffArchiveCourrierReimprimer")));
    BtnSupprimer->setText(win::ToQString(TraduireCle("EcnAffArchiveCourrierSupprimer")));
    // consultation shows the letters, it neither deletes nor reprints them
    BtnReImprimer->setVisible(!AdministrationEcrans.AccesConsultation());
    BtnSupprimer->setVisible(!AdministrationEcrans.AccesConsultation());
    PanelNombreSelection->setText("0");
    // The letter works on the editor's own document, so loading an archive into it changes what
    // the editor shows without any copy.
    Courrier = std::make_unique<TTvlCourrier>(WPRichText1->document());
    WPRichText1->setReadOnly(true);
    WPRichText1->setTextInteractionFlags(Qt::NoTextInteraction);
    // The address frame and the school's header are not part of the text: they are painted on the
    // page, each only if the loaded letter's header asks for it.
    WPRichText1->SurPeindrePage = [this](QPainter& p, int page) {
        if (Courrier->Entete.CadreAdresse) Courrier->DessinerCadreEnveloppe(p, page, 96, false, 96);
        if (Courrier->Entete.EnteteEtablissement) Courrier->DessinerEnteteEtablissement(p, page, 96, false, 96);
    };
    QObject::connect(CBoxProfEleve, &QComboBox::currentIndexChanged, this, [](int i) { ChoisirGroupeArchive(i); });
    QObject::connect(BtnReImprimer, &QPushButton::clicked, this, [] { ReimprimerArchivesSelectionnees(); });
    QObject::connect(BtnSupprimer, &QPushButton::clicked, this, [] { SupprimerArchivesSelectionnees(); });
    QObject::connect(BtnPleinEcran, &QPushButton::clicked, this, [] { OuvrirPleinEcranArchive(); });
    BoutonsSelonSelection();
}

void SuivreTablesArchive() {
    // A ticket other than 0 means the follow-up is already on, so a second call does not subscribe
    // twice.
    if (ticketSuiviArchive) return;
    // This object serves only as the context of the delayed refresh: Qt drops a pending single
    // shot when its context is destroyed, which lets CesserSuiviArchive cancel it.
    contexteSuiviArchive = new QObject(ficheArchive.data());
    ticketSuiviArchive = SuivreTablesModifiees([](const std::set<std::string>& tags) {
        // Several changes arriving before the event loop returns lead to a single rebuild: the
        // first raises the flag and the next ones stop here.
        if (actualisationDemandee || (!tags.count(".ENV") && !tags.count(".SUI"))) return;
        actualisationDemandee = true;
        QTimer::singleShot(0, contexteSuiviArchive.data(), [] {
            // Lowered before the work, so that a change notified during the rebuild asks for
            // another one.
            actualisationDemandee = false;
            // the rows chosen stay chosen while they are still there
            std::set<std::pair<uint8_t, uint32_t>> choisies;
            // Positions will not survive the rebuild, so the letters are remembered by source and
            // record number. If a letter at position 7 moves to 9 because two rows were added
            // before it, it is found again; if it was deleted, it simply drops out.
            for (size_t i : etatArchive.Selection) choisies.insert({etatArchive.Lignes[i].Source, etatArchive.Lignes[i].NumeroSource});
            Actualiser();
            TFicheArchiveCourrier* f = FicheArchive();
            // With nothing chosen beforehand, Actualiser has already left the screen complete.
            if (!f || choisies.empty()) return;
            for (size_t i = 0; i < etatArchive.Lignes.size(); ++i)
                if (etatArchive.Lignes[i].EstCourrier && choisies.count({etatArchive.Lignes[i].Source, etatArchive.Lignes[i].NumeroSource}))
                    etatArchive.Selection.insert(i);
            MontrerLignes(f);
            // Actualiser had put the preview away; this reads the restored rows back and reloads
            // the letter if a single one is chosen.
            f->Selection();
        });
    });
}

void CesserSuiviArchive() {
    if (ticketSuiviArchive) CesserSuiviTables(ticketSuiviArchive);
    ticketSuiviArchive = 0;
    // A cancelled refresh never lowers the flag itself. Left raised, it would block every later
    // refresh after the page is shown again.
    actualisationDemandee = false;
    delete contexteSuiviArchive.data();
}

// Columns depend on GroupeArchiveCourant, so the group has to be set before this is called.
void TFicheArchiveCourrier::DeclarerColonnes() {
    ListeArchive->SupprimerColonnes();
    for (const ColonneArchive& c : ColonnesGroupe(GroupeArchiveCourant))
        ListeArchive->AjouterColonne(c.Nom, c.Largeur, TitreColonneEnvois(TitreColonne(c.Nom, GroupeArchiveCourant)), nullptr,
                                     CelluleArchive(c.Nom), nullptr, "");
    ListeArchive->Liste->SetFixedCols(0);
}

void TFicheArchiveCourrier::BoutonsSelonSelection() {
    const bool choisis = !etatArchive.Selection.empty();
    BtnSupprimer->setEnabled(choisis);
    BtnReImprimer->setEnabled(choisis);
}

// Rebuilds the selection set from the rows highlighted in the list, then sets the right-hand side.
// One letter gives its preview; three letters give the invitation text, the number 3 and active
// buttons for deleting and reprinting. When the last row read is a group, or when there is none,
// the buttons are disabled.
void TFicheArchiveCourrier::Selection() {
    etatArchive.Selection.clear();
    const LigneArchiveCourrier* derniere = nullptr;
    const int n = ListeArchive->NombreLignesSelectionnees();
    for (int rangee : RangeesSelectionneesEnvois(ListeArchive))
        if (const LigneArchiveCourrier* l = LigneDe(rangee)) {
            derniere = l;
            // a group row selected reprints and deletes nothing
            if (l->EstCourrier) etatArchive.Selection.insert(size_t(l - etatArchive.Lignes.data()));
        }
    const bool courrier = derniere && derniere->EstCourrier;
    if (courrier && n == 1) {
        MontrerCourrier();
    } else {
        BtnSupprimer->setEnabled(false);
        BtnReImprimer->setEnabled(false);
        BtnPleinEcran->setEnabled(false);
        WPRichText1->hide();
        BtnPleinEcran->hide();
        PanelFondPage->setText(win::ToQString(TraduireCle("EcnAffArchiveCourrierSelectionnezUnCourrier")));
        PanelFondPage->show();
    }
    if (courrier) {
        PanelNombreSelection->setText(QString::number(n));
        BoutonsSelonSelection();
        BtnPleinEcran->setEnabled(!etatArchive.Selection.empty());
    } else {
        BtnSupprimer->setEnabled(false);
        BtnReImprimer->setEnabled(false);
        BtnPleinEcran->setEnabled(false);
        BtnPleinEcran->hide();
    }
}

// A name that is not an archive's is never opened: it came from the base, not from the program.
bool ChargerArchive(TTvlCourrier& courrier, const LigneArchiveCourrier& l) {
    return EstNomArchiveCourrier(l.NomFichier) && courrier.Charger(l.NomFichier, false);
}

void TFicheArchiveCourrier::MontrerCourrier() {
    WPRichText1->hide();
    if (etatArchive.Selection.empty()) return;
    // The set is ordered, so this is the chosen letter that comes first in Lignes, not the one
    // clicked first.
    const LigneArchiveCourrier& l = etatArchive.Lignes[*etatArchive.Selection.begin()];
    if (ChargerArchive(*Courrier, l)) {
        WPRichText1->AjusterPage();
        PanelFondPage->hide();
        WPRichText1->show();
        BtnPleinEcran->show();
        return;
    }
    BtnPleinEcran->hide();
    const size_t n = etatArchive.Selection.size();
    // Selection calls this method for a single letter. The wording with a number serves the call
    // made after a reprint, when several letters may be chosen and the first does not load.
    PanelFondPage->setText(win::ToQString(n == 1 ? TraduireCle("EcnAffArchiveCourrierArchiveNonPresente")
                                                 : std::to_string(n) + " " + TraduireCle("EcnAffArchiveCourrierCourriersSelectionnes")));
    PanelFondPage->show();
}

} // namespace

int NiveauAffichageArchive() { return niveauArchive; }
int32_t NombreLignesVisiblesArchive() { return int32_t(etatArchive.Visibles.size()); }
bool ArchiveCourrierAffichee() { return FicheArchive() != nullptr; }

void ReconstruireListeArchive() { Actualiser(); }

void AfficherArchiveCourrier(QWidget* hote) {
    if (archiveAffichee) return;
    // Cleared before the form is created, because the constructor fills Groupes; clearing
    // afterwards would leave the chooser without groups behind its entries.
    etatArchive = EtatEcranArchive{};
    LibererFicheEnvois(ficheArchive);
    ficheArchive = new TFicheArchiveCourrier();
    // Must be set before the first refresh, since Actualiser does nothing while FicheArchive gives
    // null.
    archiveAffichee = true;
    TFicheArchiveCourrier* f = ficheArchive.data();
    PoserPageEnvois(f->PanelArchiveCourrier, hote, f->PanelDates, Actualiser);
    ExecuterAvecFenetrePatienter(TraduireCle("EcnAffArchiveCourrierRechercheEnCours"), [] { Actualiser(); }, false, false);
    SuivreTablesArchive();
}

void MasquerArchiveCourrier() {
    if (!archiveAffichee) return;
    // The follow-up stops first, so that no pending refresh runs on a page being taken down. The
    // form itself stays until the next display or the shutdown; only the state of the list is
    // thrown away.
    CesserSuiviArchive();
    RetirerPanelPeriodeAbsence();
    etatArchive = EtatEcranArchive{};
    if (TFicheArchiveCourrier* f = ficheArchive.data()) RendrePageEnvois(f->PanelArchiveCourrier, f);
    archiveAffichee = false;
}

void DisposerArchiveCourrier() {
    TFicheArchiveCourrier* f = FicheArchive();
    if (!f) return;
    // the list as wide as its columns, the letter the rest
    int largeur = 25;
    // Each displayed column adds its width plus 1. With the declared widths, pupils at level 0
    // give 25 + 780 + 7 = 812, as ColArcCumul is hidden; showing it adds 46 and gives 858.
    for (const ColonneArchive& c : ColonnesGroupe(GroupeArchiveCourant))
        if (f->ListeArchive->EstColonneNommeeAffichee(c.Nom)) largeur += f->ListeArchive->LireLargeurColonneNommee(c.Nom) + 1;
    // The floor of 530 keeps the delete button whole: it starts at 270 and is 250 wide, so it ends
    // at 520.
    f->PanelListe->setFixedWidth(std::max(largeur, 530));
}

std::vector<LigneArchiveCourrier> LignesVisiblesArchive() {
    std::vector<LigneArchiveCourrier> v;
    for (size_t i : etatArchive.Visibles) v.push_back(etatArchive.Lignes[i]);
    return v;
}

// Unlike the selection set, this includes the highlighted group rows. The rows are sorted so that
// the copies follow the order on screen.
std::vector<LigneArchiveCourrier> LignesSelectionneesArchive() {
    std::vector<LigneArchiveCourrier> v;
    TFicheArchiveCourrier* f = FicheArchive();
    if (!f) return v;
    std::vector<int> rangs = RangeesSelectionneesEnvois(f->ListeArchive);
    std::sort(rangs.begin(), rangs.end());
    for (int r : rangs)
        if (const LigneArchiveCourrier* l = f->LigneDe(r)) v.push_back(*l);
    return v;
}

std::vector<int> GroupesOffertsArchive() { return etatArchive.Groupes; }

std::string LibellePeriodeArchive() {
    std::string texte;
    // Without the period panel the text stays empty.
    if (FichePeriodeAbsence) FichePeriodeAbsence->RecupererLibellePeriode(texte);
    return texte;
}

// Gives the form's own controls, not copies: the pointers hold only as long as the form does.
// While the page is hidden, the structure comes back as it is by default.
ControlesArchiveCourrier ControlesEcranArchiveCourrier() {
    ControlesArchiveCourrier c;
    TFicheArchiveCourrier* f = FicheArchive();
    if (!f) return c;
    c.ListeArchive = f->ListeArchive;
    c.CBoxProfEleve = f->CBoxProfEleve;
    c.Label1 = f->Label1;
    c.PanelFondPage = f->PanelFondPage;
    c.PanelNombreSelection = f->PanelNombreSelection;
    c.WPRichText1 = f->WPRichText1;
    c.BtnSupprimer = f->BtnSupprimer;
    c.BtnReImprimer = f->BtnReImprimer;
    c.BtnPleinEcran = f->BtnPleinEcran;
    for (int n = 0; n < 4; ++n) c.BtnStat[n] = f->BtnStat[n];
    return c;
}

// Takes an entry of the chooser, not a group number. It serves both the box's own signal and
// direct calls.
void ChoisirGroupeArchive(int entree) {
    TFicheArchiveCourrier* f = FicheArchive();
    if (!f || entree < 0 || size_t(entree) >= etatArchive.Groupes.size()) return;
    // On a direct call the box is brought into line with its signals blocked, otherwise it would
    // call this function a second time and load the list twice.
    if (f->CBoxProfEleve->currentIndex() != entree) {
        const QSignalBlocker silence(f->CBoxProfEleve);
        f->CBoxProfEleve->setCurrentIndex(entree);
    }
    GroupeArchiveCourant = etatArchive.Groupes[size_t(entree)];
    etatArchive.Selection.clear();
    f->DeclarerColonnes();
    // A new group always starts ungrouped, even when returning to the pupils.
    niveauArchive = 0;
    for (TVyxSpeedButton* b : f->BtnStat) b->setVisible(GroupeArchiveCourant == kGroupeArchiveEleves);
    f->ListeArchive->ViderSelection();
    Actualiser();
}

void AppliquerNiveauArchive(int niveau) {
    TFicheArchiveCourrier* f = FicheArchive();
    // With the page hidden, only the level is kept, for the next display; the constructor puts it
    // back to 0 if the group is not the pupils'.
    if (!f) {
        niveauArchive = std::clamp(niveau, 0, 3);
        return;
    }
    PoserNiveau(niveau);
    if (niveauArchive == 0) CalculerClesTri();
    CompterVisibles();
    MontrerLignes(f);
    // Rows may have been folded away by the new level, so the selection is read again from what
    // the list still shows.
    f->Selection();
    DisposerArchiveCourrier();
}

void DeplierLigneArchive() {
    TFicheArchiveCourrier* f = FicheArchive();
    // At level 0 nothing can be unfolded.
    if (!f || niveauArchive == 0 ||
        !DeplierPremiereChoisieEnvois(f->ListeArchive, etatArchive.Lignes, etatArchive.Visibles, kNiveauCourrierArchive))
        return;
    CompterVisibles();
    MontrerLignes(f);
    f->Selection();
}

void SupprimerArchivesSelectionnees() {
    TFicheArchiveCourrier* f = FicheArchive();
    if (!f || etatArchive.Selection.empty() || AdministrationEcrans.AccesConsultation()) return;
    if (AfficherMessage(true, TraduireCle("EcnAffArchiveCourrierSupprimerArchivesSelectionnees"), "", gmConfirmation, mbOui | mbNon) !=
        vcl::mrYes)
        return;
    // Read after the confirmation, so it is the selection as it stands at that moment that is
    // deleted. The lines are copied because the selection only holds positions in Lignes.
    std::vector<LigneArchiveCourrier> choisies;
    for (size_t i : etatArchive.Selection) choisies.push_back(etatArchive.Lignes[i]);
    bool supprime = false;
    for (const LigneArchiveCourrier& l : choisies) {
        // a stored name that is not an archive's names no file of ours: the record goes, nothing on disk
        if (EstNomArchiveCourrier(l.NomFichier)) SupprimerFichierCourrier(l.NomFichier);
        // The deletion stands on the left of the operator on purpose: the other way round, the
        // first success would short-circuit it and the records after it would stay.
        supprime = SupprimerDonneesLigneArchive(l) || supprime;
    }
    // The base is marked as modified only if at least one record really went.
    if (supprime) FichierBaseDonnees.MarquerBaseModifiee();
    if (TFicheArchiveCourrier* g = FicheArchive()) g->ListeArchive->ViderSelection();
    etatArchive.Selection.clear();
    Actualiser();
}

void ReimprimerArchivesSelectionnees() {
    TFicheArchiveCourrier* f = FicheArchive();
    if (!f || etatArchive.Selection.empty() || AdministrationEcrans.AccesConsultation()) return;
    // Copies keep the job independent of Lignes while it runs.
    std::vector<LigneArchiveCourrier> choisies;
    for (size_t i : etatArchive.Selection) choisies.push_back(etatArchive.Lignes[i]);
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [&choisies] {
        // one job: the archived files as they were, a letter that does not load is skipped
        TTravailCourriers travail(TraduireCle("EcnCourrierCourriersEnvoyes"));
        for (const LigneArchiveCourrier& l : choisies) {
            TTvlCourrier lettre(nullptr, true);
            // A letter that does not load does not stop the job, but a letter the job refuses
            // does. Terminer is called in both cases, so the letters already added are still
            // closed off properly.
            if (ChargerArchive(lettre, l) && !travail.Ajouter(lettre)) break;
        }
        travail.Terminer();
    });
    if (TFicheArchiveCourrier* g = FicheArchive()) g->MontrerCourrier();
}

void OuvrirPleinEcranArchive() {
    TFicheArchiveCourrier* f = FicheArchive();
    if (!f || etatArchive.Selection.empty()) return;
    // The number of letters sent, taken before and after, tells whether the full screen archived a
    // new one, as the call itself reports nothing here.
    const uint32_t avant = CourriersEnvoyesNombre();
    // A copy and not a reference, since the list may be rebuilt while the full screen is open.
    const LigneArchiveCourrier ligne = etatArchive.Lignes[*etatArchive.Selection.begin()];
    OuvrirArchivePleinEcran(ligne);
    if (!FicheArchive()) return;
    if (CourriersEnvoyesNombre() > avant) {
        // archived again: the new letter's row chosen, the old one kept
        Actualiser();
        // The size of Lignes stands for none found yet. Among the letters of the archive source
        // the highest record number wins: with 12, 40 and 37, the row of 40 is chosen. Rows of
        // other sources are left out, as their numbers are not compared with these.
        size_t meilleure = etatArchive.Lignes.size();
        for (size_t i = 0; i < etatArchive.Lignes.size(); ++i) {
            const LigneArchiveCourrier& l = etatArchive.Lignes[i];
            if (l.EstCourrier && l.Source == kSourceCourrierEnvoyeArchive &&
                (meilleure == etatArchive.Lignes.size() || l.NumeroSource > etatArchive.Lignes[meilleure].NumeroSource))
                meilleure = i;
        }
        if (meilleure < etatArchive.Lignes.size()) {
            etatArchive.Selection = {meilleure};
            MontrerLignes(f);
        }
    }
    // Also needed when nothing was archived: it reloads the preview of the letter still chosen.
    f->Selection();
}

// The print command while the page is shown: its printout on the list as it stands.
bool LancerImpressionCourriersEnvoyes(bool requeteSeule) {
    if (!FicheArchive()) return false;
    // The caller only asks whether this page answers the print command, so nothing is opened.
    if (requeteSeule) return true;
    DemandeImpCourriersEnvoyes d;
    d.Groupe = GroupeArchiveCourant;
    d.Niveau = niveauArchive;
    d.Visibles = LignesVisiblesArchive();
    // This list may contain group rows, as they are highlighted on screen, whereas reprinting and
    // deleting work on letters alone.
    d.Selection = LignesSelectionneesArchive();
    d.Periode = LibellePeriodeArchive();
    return OuvrirImpCourriersEnvoyes(d);
}

void InitialiserEcranArchiveCourrier() {
    RegistreCoquille().AjouterRepondeurImpression("ImpCourriersEnvoyes", LancerImpressionCourriersEnvoyes);
    TVueCoquille v = VueEcran([](QWidget* hote) { AfficherArchiveCourrier(hote); }, [] { MasquerArchiveCourrier(); },
                              [](int32_t) { ReconstruireListeArchive(); }, [] { DisposerArchiveCourrier(); });
    // Either right opens the page; PeutVoirGroupe then limits the groups offered inside it.
    v.Autorisee = [] { return AdministrationEcrans.AutoriseAccesCourriersResponsables() || AdministrationEcrans.AutoriseAccesCourriersProfesseurs(); };
    InscrirePageCommunication(kPageCommunicationCourriersEnvoyes, std::move(v));
}

void FinaliserEcranArchiveCourrier() {
    // The page is taken down while its form still exists, and the form is released afterwards.
    // Group, level and sorts then return to their starting values, so that a new initialisation
    // begins like the first.
    MasquerArchiveCourrier();
    LibererFicheEnvois(ficheArchive);
    etatArchive = EtatEcranArchive{};
    GroupeArchiveCourant = kGroupeArchiveEleves;
    niveauArchive = 0;
    trisArchive[0] = {"ColArcClasse", "ColArcEleve"};
    trisArchive[1] = {"ColArcProfesseur", "ColArcDateCourrier"};
    trisArchive[2] = {"ColArcDestinataire", "ColArcDateCourrier"};
}

} // namespace tvl
