/*
 * Builds and drives the settings panel for the school year: its first and last dates, the open
 * days and half-days, and the holiday periods drawn on a monthly calendar. Edits go straight to
 * storage through the modifier functions, and the widgets are then refilled from storage, so a
 * refused change falls back to the stored value. A date strip shared by the three sub-pages is
 * moved to whichever one is shown. At opening the form notes the grid origin, last date and open
 * days; when the panel is removed these are compared with the current ones to decide which
 * dependent data must be purged or realigned. File-level flags and the guard garde_ keep
 * programmatic updates from being taken for user input.
 */
#include "admin/settings/AnneeScolaire.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "admin/AccesDroits.h"
#include "admin/parameters/Parametres.h"
#include "admin/parameters/ReglesAnnee.h"
#include "admin/settings/ChoixDatesAcademie.h"
#include "admin/settings/ParametresGeneraux.h"
#include "admin/settings/PeriodesNotation.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/GrilleLibellee.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "controls/VieScolairePourEcrans.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/DialoguesPourDonnees.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/MaintenanceCours.h"

namespace tvl {

using namespace droits;
using vcl::TRect;

// Its address is handed to ecranAnneeScolaire. It can be null while the panel is not open, so code
// outside the form tests it first.
TFicheParametreAnneeScolaire* FicheParametreAnneeScolaire = nullptr;
// Index of the month tab, counted from the month of the first date and not from January. -1 means
// not chosen yet: ActualiserCalendrier then picks the tab from today's date.
int MoisCourantCalendrier = -1;
// Set once a drag on the calendar has been applied. Read and cleared when the panel is removed,
// where it triggers the purge of data on closed days.
bool CalendrierModifie = false;
int SousPageAnneeScolaire = 1;

namespace {

// Tant que l'un des deux est posé, un clic sur une case des jours ouvrés ne fait rien.
bool Creation = false;
// Held by GrilleSaisieOuvresSurGrilleMouseUp while it puts the boxes in line with the half-days it
// has just saved.
bool Rafraichissement = false;

// Background of closed half-days, both in the small half-day grid and in the monthly calendar.
constexpr vcl::TColor kRougeFonce = 723842;
constexpr vcl::TColor kGrisClairAnneeScolaire = 14803425;
constexpr vcl::TColor kVert = 0x0000C000;

QString Q_AnneeScolaire(const std::string& t) { return win::ToQString(t); }

// Le jour (0 lundi .. 6 dimanche) d'une date, et celui du premier jour de la semaine de la grille.
int IndiceJourAnneeScolaire(double date) { return (JourDeLaSemaine(date) + 5) % 7; }
// Same 0 to 6 numbering as above, so the two can be subtracted to find the column of a date.
int PremierIndiceJour() { return (PremierJourSemaine() + 5) % 7; }

void MarquerModifieeAnneeScolaire() { FichierBaseDonnees.MarquerBaseModifiee(); }

int Mois(double d) {
    int32_t a, m, j;
    DecoderDate(d, a, m, j);
    return m;
}
int Annee(double d) {
    int32_t a, m, j;
    DecoderDate(d, a, m, j);
    return a;
}

// Can be null. The functions below test it before walking the table or moving in it.
TTableStockage* TableFeries() { return UniteJoursFeries().Table(); }

// Le numéro de la période qui contient la date, 0 sans elle.
uint32_t PeriodeContenant(double date) {
    // 0 is also the answer when there is no table; AllerALaPeriode refuses that number, so the two
    // can be chained without a test between them.
    if (!TableFeries()) return 0;
    // The walk moves the current record, the one JourFerieCourant reads, hence the saved position.
    TPositionSauvee position(TableFeries());
    uint32_t trouve = 0;
    ParcourirNumeros(TableFeries(), [&] {
        const JourFerie& r = JourFerieCourant();
        // Both ends belong to the period: a one-day holiday has DateDebut equal to DateFin and
        // still matches.
        if (r.DateDebut <= date && date <= r.DateFin) {
            trouve = StockageNumeroRecordCourant(TableFeries());
            // True ends the walk at the first match; PeriodesConges returns false throughout in
            // order to collect the whole table.
            return true;
        }
        return false;
    });
    return trouve;
}

// Les périodes (numéro, début, fin) dans l'ordre des numéros.
struct PeriodeConge {
    uint32_t Numero;
    double Debut, Fin;
};
// The result is a copy, so a caller can delete or change periods while looping over it, as
// AppliquerGlissement does.
std::vector<PeriodeConge> PeriodesConges() {
    std::vector<PeriodeConge> v;
    if (!TableFeries()) return v;
    TPositionSauvee position(TableFeries());
    ParcourirNumeros(TableFeries(), [&] {
        const JourFerie& r = JourFerieCourant();
        v.push_back({StockageNumeroRecordCourant(TableFeries()), r.DateDebut, r.DateFin});
        return false;
    });
    return v;
}

// Makes the period the current record. JourFerieCourant, SupprimerJourFerie and the two functions
// that change a period's start or end take no number and work on that record, so they must come
// after a call that returned true.
bool AllerALaPeriode(uint32_t numero) { return numero != 0 && TableFeries() && StockageAllerAuRecord(TableFeries(), numero); }

// La fin de la saisie d'un sélecteur de date : son calendrier refermé, ou la saisie au clavier validée
// ou quittée.
class TFinSaisieDate : public QObject {
public:
    // Built with the date field as parent: the filter lives as long as the field does.
    TFinSaisieDate(QObject* parent, std::function<void()> fin) : QObject(parent), fin_(std::move(fin)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // The call waits for the next turn of the event loop, once the popup has finished closing.
        // With the field as context object, Qt drops the call if the field is destroyed in the
        // meantime. The event itself is passed on unchanged.
        if (e->type() == QEvent::Hide) QTimer::singleShot(0, parent(), fin_);
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> fin_;
};

void BrancherFinDeSaisie(TSaisieDate* p, const std::function<void()>& fin) {
    // One entry can reach fin twice, through this signal and through the hidden calendar. The
    // handlers cope by returning when the date equals the stored one.
    QObject::connect(p, &QAbstractSpinBox::editingFinished, p, fin);
    // le calendrier déroulé est une fenêtre à part, qui se cache en se refermant
    if (QCalendarWidget* c = p->calendarWidget()) c->window()->installEventFilter(new TFinSaisieDate(p, fin));
}

QLabel* Libelle_AnneeScolaire(QWidget* parent, const char* nom, const std::string& texte, int x, int y, int w, int h) {
    auto* l = new QLabel(Q_AnneeScolaire(texte), parent);
    l->setObjectName(nom);
    l->setGeometry(x, y, w, h);
    return l;
}

} // namespace

// Column 0 shows the first day of the week. With a week starting on Sunday, PremierIndiceJour is
// 6, so column 0 gives 6 (Sunday) and column 1 gives (6 + 1) % 7 = 0 (Monday). Arrays of days are
// indexed by this result, not by the column.
int TFicheParametreAnneeScolaire::IndiceJourColonne(int k) { return (PremierIndiceJour() + k) % 7; }

// Creation stays set until the end so that filling the boxes is not taken for clicks. The widgets
// must exist before the bounds are set, and the bounds come before ActualiserCalendrier, which
// writes the stored dates into the fields.
TFicheParametreAnneeScolaire::TFicheParametreAnneeScolaire(QWidget* owner) : vcl::TForm(owner) {
    Creation = true;
    Rafraichissement = false;
    SetName("FicheParametreAnneeScolaire");
    // These three values are the state at opening. They are not updated afterwards, because the
    // removal of the panel compares them with the settings of that moment.
    OrigineOuverture = OrigineGrille();
    DerniereDateOuverture = DerniereDate();
    JoursOuvresOuverture = JoursOuvres();
    Construire();
    const bool modification = EstAdministrateurEnModification();
    if (modification) BornerDates();
    ActualiserCalendrier();
    // Without the right to modify, the help texts and the calculation button disappear, while the
    // fields and grids below stay visible but disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{PanelJoursFeries, LabelCommentaireFerie, LabelCommentaireJoursOuvres,
                                                      BtnInfosChangement1ereDate, BtnCalculJoursFeries})
        w->setVisible(modification);
    for (QWidget* w : std::initializer_list<QWidget*>{DT1erJour, DTDernierJour, AnneeScolaire, GrilleSaisieOuvres,
                                                      GrilleSaisieQuinzaine})
        w->setEnabled(modification);
    LabelCommentaireJoursOuvres->setEnabled(!GeleParametreGrille());
    // The calendar page is for administrators. The display callback makes the matching choice by
    // turning sub-page 0 into 1 for other users.
    OngletParametreAnneeScolaire->setTabVisible(0, EstAdministrateur());
    OngletParametreAnneeScolaire->setTabVisible(2, PagePeriodesPersonnaliseesVisible());
    ActualiserCheckBoxs();
    ActiverDesactiverCheckBoxes();
    Creation = false;
}

// Creates the widgets first and connects the events last. Adding the first tab makes QTabWidget
// emit currentChanged, and OngletParametreAnneeScolaireChange would then use widgets that do not
// exist yet.
void TFicheParametreAnneeScolaire::Construire() {
    using vcl::Child;
    resize(746, 448);
    PanelParametresAnneeScolaire = Child<QWidget>(this, "PanelParametresAnneeScolaire");
    auto* l = new QVBoxLayout(PanelParametresAnneeScolaire);
    l->setContentsMargins(0, 0, 0, 0);
    OngletParametreAnneeScolaire = Child<TOngletsVeto>(PanelParametresAnneeScolaire, "OngletParametreAnneeScolaire");
    l->addWidget(OngletParametreAnneeScolaire);

    // Chaque sous-page : la place de la bande en haut, son contenu dessous.
    auto sousPage = [this](const char* nom, int rang, const char* cle) {
        // Created without a parent; addTab takes the page over.
        auto* page = Child<QWidget>(nullptr, nom).Get();
        // Empty strip of the same size as PanelPremierLundi, which becomes the child of the one on
        // the current page.
        PlacesBande[size_t(rang)] = Child<QWidget>(page, "PlaceBande" + std::to_string(rang)).Bounds(0, 0, 740, 32);
        OngletParametreAnneeScolaire->addTab(page, Q_AnneeScolaire(TraduireCle(cle)));
        return page;
    };
    TabCalendriers = sousPage("TabCalendriers", 0, "EcnParametreAnneeScolaireCalendriers");
    TabPeriodesNotation = sousPage("TabPeriodesNotation", 1, "EcnParametreAnneeScolairePeriodesOfficielles");
    TabHorsPeriodes = sousPage("TabHorsPeriodes", 2, "EcnParametreAnneeScolairePeriodesPersonnalisees");
    PagePeriodesNotation = Child<TPagePeriodesNotation>(TabPeriodesNotation).Bounds(0, 32, 740, 388);
    PageHorsPeriodes = Child<TPageHorsPeriodes>(TabHorsPeriodes).Bounds(0, 32, 740, 388);

    // La bande des dates.
    PanelPremierLundi = Child<QWidget>(PlacesBande[0], "PanelPremierLundi").Bounds(0, 0, 740, 32);
    LabelTitreAnneeScolaire = Libelle_AnneeScolaire(PanelPremierLundi, "LabelTitreAnneeScolaire", TraduireCle("EcnParametreAnneeScolaire"), 6, 8, 112, 18);
    AnneeScolaire = Child<TVyxPanel>(PanelPremierLundi, "AnneeScolaire").With([](TVyxPanel* p) { p->SetBevelOuter(TBevelCut::bvLowered); })
                        .Color(vcl::clWhite).Bounds(120, 4, 96, 24);
    LabelDu = Libelle_AnneeScolaire(PanelPremierLundi, "LabelDu", "  du : ", 222, 8, 40, 18);
    DT1erJour = Child<TSaisieDate>(PanelPremierLundi, "DT1erJour").With([](TSaisieDate* d) { d->SetDropDown(true); }).Bounds(262, 4, 116, 24);
    LabelAu = Libelle_AnneeScolaire(PanelPremierLundi, "LabelAu", "  au :  ", 384, 8, 40, 18);
    DTDernierJour = Child<TSaisieDate>(PanelPremierLundi, "DTDernierJour").With([](TSaisieDate* d) { d->SetDropDown(true); }).Bounds(424, 4, 116, 24);
    BtnInfosChangement1ereDate = Child<QPushButton>(PanelPremierLundi, "BtnInfosChangement1ereDate").Text("?").Bounds(546, 4, 24, 24);

    // Les demi-journées ouvrées.
    GroupBox1 = Child<QGroupBox>(TabCalendriers, "GroupBox1").Caption(TraduireCle("EcnParametreDemiJourneesOuvrees")).Bounds(4, 36, 300, 150);
    // Seven days by two half-days: row 0 is the morning and row 1 the afternoon, the order in
    // which the half-day array is read.
    GrilleSaisieOuvres = Child<TCustomGrille>(GroupBox1, "GrilleSaisieOuvres").With([](TCustomGrille* g) {
        g->SetColCount(7);
        g->SetRowCount(2);
        g->SetVisibleCol(7);
        g->SetVisibleRow(2);
        g->SetEpaisseurTitreColonnes(20);
        g->SetEpaisseurTitreLignes(GrandesPolices ? 78 : 64);
    }).Bounds(6, 46, 288, 96);
    // Created without a position. ActiverDesactiverCheckBoxes places them later from the real
    // column rectangles of the grid. Column k is captured, not the day, so the click handler has
    // to convert it.
    for (int k = 0; k < 7; ++k)
        CBJour[size_t(k)] = Child<QCheckBox>(GroupBox1, "CBJour" + std::to_string(k + 1)).OnClick(this, [this, k] { CBJourClick(k); });
    LabelCommentaireJoursOuvres = Libelle_AnneeScolaire(TabCalendriers, "LabelCommentaireJoursOuvres",
                                          TraduireCle("EcnParametreAnneeScolaireCommJoursOuvres"), 8, 190, 292, 90);
    LabelCommentaireJoursOuvres->setWordWrap(true);
    LabelCommentaireJoursOuvres->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Les vacances et les jours fériés.
    GroupBox2 = Child<QGroupBox>(TabCalendriers, "GroupBox2").Caption("Vacances et jours f\xE9ri\xE9s").Bounds(310, 36, 428, 380);
    PanelJoursFeries = Libelle_AnneeScolaire(GroupBox2, "PanelJoursFeries", TraduireCle("EcnParametreCommentaireEnRouge"), 8, 16, 412, 30);
    PanelJoursFeries->setWordWrap(true);
    PanelJoursFeries->setStyleSheet("color: #c00000;");
    BtnCalculJoursFeries = Child<QPushButton>(GroupBox2, "BtnCalculJoursFeries").Caption(TraduireCle("EcnParametreCalculJoursFeries")).Bounds(8, 48, 260, 26);
    TabSetCalendrier = Child<QTabBar>(GroupBox2, "TabSetCalendrier").Bounds(8, 78, 412, 24).With([](QTabBar* t) {
        t->setExpanding(false);
        t->setUsesScrollButtons(true);
        t->setDrawBase(false);
        t->setStyleSheet("QTabBar::tab { padding: 2px 3px; }");
    });
    // 7 columns by 6 rows give the 42 cells that the marks array and the limits 41 and 42 in the
    // drag code rely on. Changing the size here means changing them too.
    GrilleSaisieQuinzaine = Child<TCustomGrille>(GroupBox2, "GrilleSaisieQuinzaine").With([](TCustomGrille* g) {
        g->SetColCount(7);
        g->SetRowCount(6);
        g->SetVisibleCol(7);
        g->SetVisibleRow(6);
        g->SetEpaisseurTitreColonnes(22);
        g->SetEpaisseurTitreLignes(0);
    }).Bounds(8, 104, 412, 176);
    // One fixed row for the titles: row 1 shows periodes_[0], hence the FixedRows() subtracted
    // wherever a row is turned into an index.
    ListeJoursFeries = Child<TVyxStringList>(GroupBox2, "ListeJoursFeries").With([](TVyxStringList* l) {
        l->SetFixedCols(0);
        l->SetFixedRows(1);
        l->SetDefaultRowHeight(18);
        l->SetScrollBars(TScrollStyle::ssVertical);
    });
    ListeJoursFeries->setGeometry(8, 282, 292, 92);
    if (GrandesPolices) {
        // en grandes polices, la liste prend toute la largeur et le commentaire des fériés passe sous
        // celui des jours ouvrés, dans la police de la fiche
        ListeJoursFeries->setGeometry(8, 282, 412, 92);
        LabelCommentaireFerie = Libelle_AnneeScolaire(TabCalendriers, "LabelCommentaireFerie", TraduireCle("EcnParametreCommentaireFeries"), 8, 284, 292, 100);
    } else {
        // en police normale, le commentaire des fériés à côté de leur liste, les deux commentaires en petit
        LabelCommentaireFerie = Libelle_AnneeScolaire(GroupBox2, "LabelCommentaireFerie", TraduireCle("EcnParametreCommentaireFeries"), 306, 282, 116, 92);
        QFont petit = LabelCommentaireFerie->font();
        petit.setPixelSize(11);
        LabelCommentaireFerie->setFont(petit);
        LabelCommentaireJoursOuvres->setFont(petit);
    }
    LabelCommentaireFerie->setWordWrap(true);
    LabelCommentaireFerie->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Les colonnes de la liste des périodes (InitialiserColonnesJoursFeries).
    const auto titre = [](const std::string& texte) {
        // The text is captured by value because the drawing function runs long after Construire
        // has returned.
        return [texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            vcl::TCanvas& c = liste->Canvas();
            c.Brush.Color = vcl::clBtnFace;
            c.FillRect(r);
            c.Font.SetStyle(vcl::fsBold);
            DessinerTexteCellule(c, r, 2, 0, texte, vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER);
            c.Font.SetStyle(0);
        };
    };
    // genre selects what the column shows: 0 the start date, 1 the end date, 2 the label. The
    // dates, below 2, get the grey background of columns that cannot be edited here.
    const auto cellule = [this](int genre) {
        return [this, genre](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            vcl::TCanvas& c = liste->Canvas();
            const size_t i = size_t(row - liste->FixedRows());
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? vcl::clHighlight : (genre < 2 ? kGrisClairAnneeScolaire : vcl::clWhite);
            c.Font.SetColor(choisie ? vcl::clHighlightText : vcl::clBlack);
            c.FillRect(r);
            // Tested after the background is painted, so a row without a period is drawn empty and
            // keeps no old pixels.
            if (i >= periodes_.size()) return;
            // The period is read again by its number at each drawing, so the cell shows the stored
            // values; a record that cannot be read leaves the cell blank.
            const auto ferie = LireEnregistrement<JourFerie>(periodes_[i]);
            if (!ferie) return;
            const JourFerie& p = *ferie;
            const std::string texte = genre == 0 ? DateEnTexteCourt(p.DateDebut)
                                      : genre == 1 ? DateEnTexteCourt(p.DateFin)
                                                   : p.Libelle.Texte();
            DessinerTexteCellule(c, r, 2, 0, texte, vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER);
        };
    };
    ListeJoursFeries->AjouterColonne("1", 62, titre(TraduireCle("TvlParametreFerieDu")), nullptr, cellule(0), nullptr, "");
    ListeJoursFeries->AjouterColonne("2", 62, titre(" " + TraduireCle("TvlParametreau") + " "), nullptr, cellule(1), nullptr, "");
    ListeJoursFeries->AjouterColonne(
        "3", 124, titre(" " + TraduireCle("TvlParametreLibellePublie") + " "), nullptr, cellule(2),
        [this](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            continuer = false;
            const size_t i = size_t(row - liste->FixedRows());
            // The move to the period must succeed before JourFerieCourant is read on the next
            // line, otherwise the label edited would be that of another record.
            if (i >= periodes_.size() || !AllerALaPeriode(periodes_[i])) return;
            // Works on a copy. If the entry is abandoned, the return below leaves the stored
            // period as it was.
            JourFerie r = JourFerieCourant();
            std::string texte = r.Libelle.Texte();
            if (!SaisirDansCelluleListe(*ListeJoursFeries, TTypeDonnee::tdChaine, col, row, 80, true, false, nullptr, touche, texte))
                return;
            // The same limit of 80 as the one given to the entry field.
            r.Libelle.Affecter(texte.substr(0, 80));
            ModifierJourFerieDepuis(periodes_[i], r);
            ListeJoursFeries->Invalidate();
        },
        TraduireCle("TvlParametreHintLibellePublie"));
    // Empty column as wide as a scroll bar, so the vertical bar has its own room next to the
    // label.
    ListeJoursFeries->AjouterColonne("4", QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent), nullptr, nullptr,
                                     nullptr, nullptr, "");
    ListeJoursFeries->DefinirColonneNommeeEditable("1", false);
    ListeJoursFeries->DefinirColonneNommeeEditable("2", false);
    ListeJoursFeries->DefinirColonneNommeeEditable("4", false);
    ListeJoursFeries->SurSelection = [this](vcl::TObject*) { ListeJoursFeriesSurSelection(); };
    // The list can be seen in consultation, so the right is asked again for each deletion.
    ListeJoursFeries->SurRequeteSuppression = [](vcl::TObject*, TListCoord) { return EstAdministrateurEnModification(); };
    ListeJoursFeries->SurSuppression = [this](vcl::TObject*) { ListeJoursFeriesSurSuppression(); };
    ListeJoursFeries->OnVyxHint = [this](vcl::TObject*, int col, int row) -> std::string {
        const size_t i = size_t(row - ListeJoursFeries->FixedRows());
        // Only the label column has a hint, and it is recognised by its name. An empty string
        // means no hint.
        if (ListeJoursFeries->LireNomColonneAffichee(col + 1) != "3" || i >= periodes_.size()) return {};
        const auto ferie = LireEnregistrement<JourFerie>(periodes_[i]);
        if (!ferie) return {};
        // le libellé entier seulement quand la colonne le coupe
        const std::string libelle = ferie->Libelle.Texte();
        // The 4 pixels stand for the margins of the text. With a column of 124, a label 120 wide
        // fits and gives no hint, while one of 121 does.
        if (ListeJoursFeries->fontMetrics().horizontalAdvance(Q_AnneeScolaire(libelle)) + 4 <= ListeJoursFeries->LireLargeurColonneNommee("3")) return {};
        return libelle;
    };

    // Les événements.
    OngletParametreAnneeScolaire->Barre()->SurChangement = [this](int) {
        // un clic pendant une saisie en place ne fait que la valider
        if (TerminerChampSaisieActif(false)) return false;
        if (FicheSelection && FicheSelection->isVisible()) return false;
        // la bande des dates change de page : une date en cours de saisie est écrite avant
        TerminerSaisieDates();
        return true;
    };
    QObject::connect(OngletParametreAnneeScolaire, &QTabWidget::currentChanged, this, [this] { OngletParametreAnneeScolaireChange(); });
    // une date ne s'écrit qu'au bout de sa saisie : le calendrier refermé, Entrée, ou le champ quitté ;
    // les pas des flèches n'écrivent rien
    BrancherFinDeSaisie(DT1erJour, [this] { VyxEdit1erJourCloseUp(); });
    BrancherFinDeSaisie(DTDernierJour, [this] { DTDernierJourCloseUp(); });
    AnneeScolaire->OnClick = [](vcl::TObject*) { TerminerChampSaisieActif(false); };
    AnneeScolaire->OnDblClick = [this](vcl::TObject*) { AnneeScolaireDblClick(); };
    QObject::connect(BtnInfosChangement1ereDate, &QPushButton::clicked, this, [this] { BtnInfosChangement1ereDateClick(); });
    QObject::connect(BtnCalculJoursFeries, &QPushButton::clicked, this, [this] { BtnCalculJoursFeriesClick(); });
    // Code that moves these tabs itself blocks the signal and redraws the grid once when it has
    // finished.
    QObject::connect(TabSetCalendrier, &QTabBar::currentChanged, this, [this](int i) { TabSetCalendrierChange(i); });

    GrilleSaisieOuvres->OnDrawCell = [this](vcl::TObject*, int col, int row, const TRect& r) { DessinerDemiJournee(col, row, r); };
    GrilleSaisieOuvres->SurGrilleMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int, int, TCoordonneeGrille c) {
        if (b == vcl::TMouseButton::mbLeft) GrilleSaisieOuvresSurGrilleMouseDown(c);
    };
    // The press has already saved; the release runs the same save again on the same half-days.
    GrilleSaisieOuvres->SurGrilleMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int, int, TCoordonneeGrille) {
        if (b == vcl::TMouseButton::mbLeft) GrilleSaisieOuvresSurGrilleMouseUp();
    };
    GrilleSaisieQuinzaine->OnDrawCell = [this](vcl::TObject*, int col, int row, const TRect& r) { DessinerJour(col, row, r); };
    GrilleSaisieQuinzaine->SurGrilleMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int, int,
                                                       TCoordonneeGrille c) {
        if (b == vcl::TMouseButton::mbLeft) GrilleSaisieQuinzaineSurGrilleMouseDown(c);
    };
    // Sent for any movement over the grid. The handler does nothing unless a press has started a
    // drag.
    GrilleSaisieQuinzaine->SurGrilleMouseMove = [this](vcl::TObject*, vcl::TShiftState, int, int, TCoordonneeGrille c) {
        GrilleSaisieQuinzaineSurGrilleMouseMove(c);
    };
    GrilleSaisieQuinzaine->SurGrilleMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int, int, TCoordonneeGrille) {
        if (b == vcl::TMouseButton::mbLeft) GrilleSaisieQuinzaineSurGrilleMouseUp();
    };
}

// ---- Bornes des dates

void TFicheParametreAnneeScolaire::BornerDates() {
    // Changing a limit can change the date held by the field. The guard stops the handlers from
    // writing that date, and the fill that follows shows the stored one. The previous value is put
    // back rather than false, so nested calls keep the guard of their caller.
    const bool garde = std::exchange(garde_, true);
    const double premiere = PremiereDate();
    TPlageDates b;
    CalculerBornesDatesDonnees(b);
    // Earliest start: 365 days before the last data, moved forward to the first day of a week. As
    // 365 is 52 weeks and a day, last data on a Monday with weeks starting on Monday give a
    // Sunday, then one day more: the start falls 364 days before that data.
    if (b.Debut < kAucuneDate) {
        // l'année doit encore tenir la dernière date et la première des données
        double l = std::floor(b.Fin) - 365;
        while (IndiceJourAnneeScolaire(l) != PremierIndiceJour()) l += 1;
        // The stored first date is included in both limits, so it stays selectable even when the
        // data would exclude it.
        DT1erJour->SetMinDate(std::min(premiere, l));
        DT1erJour->SetMaxDate(std::max(premiere, std::floor(b.Debut)));
    } else {
        DT1erJour->clearMinimumDate();
        DT1erJour->clearMaximumDate();
    }
    garde_ = garde;
    BornerDerniereDate();
}

// The last date is at least a week after the first and not before the last recorded school-life
// data. The upper limit is day 363 from the grid origin, the last day of 52 full weeks (52 x 7 =
// 364 days, counted from 0).
void TFicheParametreAnneeScolaire::BornerDerniereDate() {
    const bool garde = std::exchange(garde_, true);
    double min = PremiereDate() + 7;
    TPlageDates b;
    CalculerBornesDatesVieScolaireOuAnnee(b);
    if (b.Debut < kAucuneDate) min = std::max(min, std::floor(b.Fin));
    // The later of the two values is taken, so the range is not empty even when the data run past
    // the end of the grid.
    DTDernierJour->SetMaxDate(std::max(min, OrigineGrille() + 363));
    DTDernierJour->SetMinDate(min);
    DTDernierJour->SetMaxDate(OrigineGrille() + 363 < min ? min : OrigineGrille() + 363);
    garde_ = garde;
}

// Puts the stored values back in the strip. This is also how a refused date disappears from its
// field.
void TFicheParametreAnneeScolaire::RemplirBande() {
    const bool garde = std::exchange(garde_, true);
    DT1erJour->SetDate(PremiereDate());
    DTDernierJour->SetDate(DerniereDate());
    // The tvl:: prefix is needed: inside the class, AnneeScolaire alone is the panel that shows
    // the text.
    AnneeScolaire->SetCaption(tvl::AnneeScolaire());
    garde_ = garde;
}

// ---- Sous-pages

void TFicheParametreAnneeScolaire::AfficherSousPage(int sousPage) {
    if (sousPage >= 0 && sousPage <= 2 && sousPage != OngletParametreAnneeScolaire->currentIndex()) {
        OngletParametreAnneeScolaire->setCurrentIndex(sousPage);  // le changement suit par son signal
        return;
    }
    OngletParametreAnneeScolaireChange();
}

void TFicheParametreAnneeScolaire::OngletParametreAnneeScolaireChange() {
    const int page = OngletParametreAnneeScolaire->currentIndex();
    // The index is -1 when the widget has no current tab, and it would be used as an array index
    // below.
    if (page < 0) return;
    SousPageAnneeScolaire = page;
    // The strip is one widget that changes parent. Qt hides a widget when setParent is called,
    // hence the show() that follows.
    PanelPremierLundi->setParent(PlacesBande[size_t(page)]);
    PanelPremierLundi->move(0, 0);
    PanelPremierLundi->show();
    RemplirBande();
    if (page == 0) {
        ActualiserCalendrier();
        GrilleSaisieOuvres->RafraichirGrille();
        GrilleSaisieQuinzaine->RafraichirGrille();
    } else if (page == 1) {
        PagePeriodesNotation->Actualiser();
    } else {
        PageHorsPeriodes->Actualiser();
    }
}

// ---- Dates de l'année

void TFicheParametreAnneeScolaire::VyxEdit1erJourCloseUp() {
    // garde_ means the field is being filled by code. Fermee stops a delayed call from the date
    // popup that arrives after the panel has been removed.
    if (garde_ || Fermee) return;
    const double date = std::trunc(DT1erJour->Date());
    // An unchanged date ends here, which also absorbs the second call for one entry and the calls
    // from TerminerSaisieDates.
    if (date == PremiereDate()) return;
    if (ReseauRefuserChangement()) {
        const bool garde = std::exchange(garde_, true);
        DT1erJour->SetDate(PremiereDate());
        garde_ = garde;
        return;
    }
    // Measured before the change, which may alter the last date. Example: the last date is 300
    // days after the old start; moving the start 70 days earlier gives 370, more than 364, so the
    // year has become too long and the end is set again below.
    const double ecart = DerniereDate() - date;
    ChangerPremiereDateAnnee(ecart > 364, false, false, date, false, true);
    // La dernière date que le déplacement a dû reprendre y est écrite sans commande : sur une base à
    // fichiers par table elle serait perdue au crochet suivant. Elle passe par son modificateur.
    const double premiere = PremiereDate();
    const double derniere = DerniereDate();
    // The end is also reset when it is no longer after the start, when it is 364 days or more from
    // it, or when it goes past the end of the grid. Start and end are read again above because the
    // change of start may have moved them.
    if (ecart > 364 || derniere <= premiere || derniere >= premiere + 364 || derniere > OrigineGrille() + 363)
        ModifierDateFinAnnee(OrigineGrille() + 363);
    if (ecart > 364) BornerDispensesAnnee();
    VieScolaire.DateDebut = premiere;
    VieScolaire.DateFin = premiere + 364;
    VieScolaireEcrans.DefinirPlageOngletVieScolaire(premiere, premiere + 364);
    ActualiserPanelPeriodeAbsence(PeriodeConsultationAbsences);
    // Comes before RemplirBande: a date written into the field while the old limits still apply
    // could be held back by them.
    if (EstAdministrateurEnModification()) BornerDerniereDate();
    RemplirBande();
    ApresChangementDates();
}

void TFicheParametreAnneeScolaire::DTDernierJourCloseUp() {
    if (garde_ || Fermee) return;
    // Only the day counts; a time part would make the comparison with the stored date fail.
    const double date = std::trunc(DTDernierJour->Date());
    if (date == DerniereDate()) return;
    if (ReseauRefuserChangement()) {
        // The field goes back to the stored date under the guard, so that this does not count as a
        // new entry.
        const bool garde = std::exchange(garde_, true);
        DTDernierJour->SetDate(DerniereDate());
        garde_ = garde;
        return;
    }
    // refusée, la date enregistrée revient dans le calendrier au remplissage qui suit
    ModifierDateFinAnnee(date);
    BornerDispensesAnnee();
    ApresChangementDates();
}

// Writes dates still being typed. Must run while Fermee is false, since both handlers return at
// once after that. Calling it with nothing pending has no effect, because the handlers compare
// with the stored dates.
void TFicheParametreAnneeScolaire::TerminerSaisieDates() {
    for (TSaisieDate* p : {DT1erJour, DTDernierJour})
        if (p->FrappeEnCours()) p->ResoudreFrappe();
    VyxEdit1erJourCloseUp();
    DTDernierJourCloseUp();
}

// Common end of both date changes. The holiday periods are fitted to the new year first, because
// the grids, the list and the pages refreshed after it show them.
void TFicheParametreAnneeScolaire::ApresChangementDates() {
    RecadrerJoursFeriesSurAnnee();
    PagePeriodesNotation->Actualiser();
    GrilleSaisieQuinzaine->RafraichirGrille();
    OngletParametreAnneeScolaireChange();
    // Tabs are counted from the month of the first date, so an old index could now name another
    // month. The calendar goes back to the first one.
    MoisCourantCalendrier = 0;
    {
        // The signal is blocked so that the grid is redrawn once, by the call below.
        const QSignalBlocker silence(TabSetCalendrier);
        if (TabSetCalendrier->count() > 0) TabSetCalendrier->setCurrentIndex(0);
    }
    GrilleSaisieQuinzaine->RafraichirGrille();
    ActualiserListeJoursFeries(1);
    VieScolaireEcrans.ReinitialiserFiltresAbsences();
    // les bornes des périodes suivent les dates de l'année : le choix de période ancré les relit
    DialoguesDonnees.RemplirChoix();
}

void TFicheParametreAnneeScolaire::AnneeScolaireDblClick() {
    // The panel is disabled without the right to modify.
    if (!AnneeScolaire->isEnabled()) return;
    TypeToucheDeValidation touche{};
    std::string texte = tvl::AnneeScolaire();
    const TRect r{0, 0, AnneeScolaire->Width(), AnneeScolaire->Height()};
    if (!SaisirDansRectangle(AnneeScolaire, TTypeDonnee::tdChaine, r, 13, true, false, false, nullptr, touche, texte)) return;
    // Asked after the entry but before the caption changes, so a refusal leaves the old text on
    // screen.
    if (ReseauRefuserChangement()) return;
    AnneeScolaire->SetCaption(texte);
    parametres::ModifierAnneeScolaire(texte.substr(0, 12));
}

void TFicheParametreAnneeScolaire::BtnInfosChangement1ereDateClick() {
    AfficherMessage(true, TraduireCle("EcnParametreMessageChangement1ereDate"), "", gmSimple, mbOK, this);
}

// ---- Jours et demi-journées ouvrés

void TFicheParametreAnneeScolaire::ChargerDemiJournees() { demiJournees_ = DemiJournees(); }

// Ticks the boxes from the stored open days, with their signals blocked so that nothing is written
// back.
void TFicheParametreAnneeScolaire::ActualiserCheckBoxs() {
    const std::array<uint8_t, 7> jours = JoursOuvres();
    for (int k = 0; k < 7; ++k) {
        const QSignalBlocker silence(CBJour[size_t(k)]);
        CBJour[size_t(k)]->setChecked(jours[size_t(IndiceJourColonne(k))] != 0);
    }
}

// Sets which boxes can be clicked and where they stand. Called again after each change of open
// days.
void TFicheParametreAnneeScolaire::ActiverDesactiverCheckBoxes() {
    const bool permis = EstAdministrateurEnModification() && !GeleParametreGrille();
    // le premier jour de la semaine de la grille ne se ferme jamais
    for (int k = 0; k < 7; ++k) CBJour[size_t(k)]->setEnabled(k != 0 && permis);
    // chaque case au-dessus de sa colonne
    for (int k = 0; k < 7; ++k) {
        // The centre of each column is taken from the grid and converted to the coordinates of the
        // group box, because the columns shift with the width of the row titles, which depends on
        // the font size.
        const TRect r = GrilleSaisieOuvres->RectangleCellule({k, 0});
        const QPoint centre = GrilleSaisieOuvres->PanelCellules()->mapTo(GroupBox1, QPoint((r.Left + r.Right) / 2, 0));
        CBJour[size_t(k)]->setGeometry(centre.x() - 8, 22, 18, 18);
    }
}

// Opens or closes a whole day, both halves together. The parameter is the column; the stored
// arrays are indexed by day.
void TFicheParametreAnneeScolaire::CBJourClick(int colonne) {
    if (Creation || Rafraichissement) return;
    // The box has already changed its own state by now, so a refusal has to put it back.
    if (ReseauRefuserChangement()) {
        ActualiserCheckBoxs();
        return;
    }
    const bool ouvert = CBJour[size_t(colonne)]->isChecked();
    const size_t j = size_t(IndiceJourColonne(colonne));
    std::array<uint8_t, 7> jours = JoursOuvres();
    jours[j] = ouvert ? 1 : 0;
    // Written before ModifierJoursParSemaine below: CompterJoursOuvresSemaine receives no array,
    // so the new days must already be stored when it counts.
    parametres::ModifierJoursOuvres(jours);
    std::array<uint8_t, 14> dj = DemiJournees();
    // Two entries per day, morning then afternoon. Column 2 with a week starting on Monday is day
    // 2, entries 4 and 5; with a week starting on Sunday it is day (6 + 2) % 7 = 1, entries 2 and
    // 3.
    dj[2 * j] = dj[2 * j + 1] = ouvert ? 1 : 0;
    parametres::ModifierDemiJourneesEtablissement(dj);
    ChargerDemiJournees();
    parametres::ModifierJoursParSemaine(CompterJoursOuvresSemaine());
    ActiverDesactiverCheckBoxes();
    GrilleSaisieOuvres->RafraichirGrille();
    GrilleSaisieQuinzaine->RafraichirGrille();
    MarquerModifieeAnneeScolaire();
}

void TFicheParametreAnneeScolaire::DessinerDemiJournee(int colonne, int ligne, const TRect& r) {
    vcl::TCanvas& c = GrilleSaisieOuvres->PanelCellules()->Canvas();
    const size_t j = size_t(IndiceJourColonne(colonne));
    c.Brush.Color = demiJournees_[2 * j + size_t(ligne)] ? kVert : kRougeFonce;
    // One pixel is left around the cell so the lines of the grid stay visible.
    TRect b = r;
    b.Inflate(-1, -1);
    c.FillRect(b);
}

// Toggles one half-day. Opening needs no question; closing first looks for lessons and for
// homework-diary entries on it.
void TFicheParametreAnneeScolaire::GrilleSaisieOuvresSurGrilleMouseDown(TCoordonneeGrille cellule) {
    // Reloaded even if the click is refused further down: the release of the button saves
    // demiJournees_, which must then hold the stored values.
    ChargerDemiJournees();
    if (cellule.X < 0 || cellule.X > 6 || cellule.Y < 0 || cellule.Y > 1) return;
    const size_t j = size_t(IndiceJourColonne(cellule.X));
    // When the grid settings are frozen, a closed day cannot be reopened here.
    if (GeleParametreGrille() && !JoursOuvres()[j]) return;
    if (ReseauRefuserChangement()) return;
    const size_t i = 2 * j + size_t(cellule.Y);
    if (demiJournees_[i]) {
        // la fermer : les cours et le cahier de textes de cette demi-journée d'abord
        int rang = 0;
        // Lessons are looked up by the rank of the day among the open days, not by the day itself.
        // With Monday, Tuesday, Thursday and Friday open, Thursday is day 3 but has rank 2.
        const std::array<uint8_t, 7> jours = JoursOuvres();
        for (size_t k = 0; k < j; ++k) rang += jours[k] ? 1 : 0;
        bool avecCahier = false;
        const bool cours = ChercherCoursSurDemiJournee(rang, cellule.Y, avecCahier);
        // Diary entries forbid the closing outright, whereas lessons alone only ask for a
        // confirmation.
        if (avecCahier) {
            AfficherMessage(true, TraduireCle("EcnParametreCahierDeTexteSurDemiJournee"), "", gmInformation, mbOK, this);
            return;
        }
        if (cours &&
            AfficherMessage(true, TraduireCle("EcnParametreCoursSurDemiJournee"), "", gmConfirmation, mbOui | mbNon, this) != vcl::mrYes)
            return;
        // accepté : ces cours partent avec la demi-journée, au rang qu'avait le jour avant la fermeture
        if (cours) CoursSupprimerDemiJournee(rang, cellule.Y);
    }
    demiJournees_[i] = demiJournees_[i] ? 0 : 1;
    GrilleSaisieOuvres->RafraichirGrille();
    // Saves at once, without waiting for the button to be released.
    GrilleSaisieOuvresSurGrilleMouseUp();
}

// Derives the open days from the half-days, then writes both along with the number of days per
// week.
void TFicheParametreAnneeScolaire::GrilleSaisieOuvresSurGrilleMouseUp() {
    // en consultation, l'appui l'a déjà refusé et dit
    if (ReseauEnConsultation()) return;
    const bool gele = GeleParametreGrille();
    std::array<uint8_t, 7> jours = JoursOuvres();
    for (size_t j = 0; j < 7; ++j) {
        // Under frozen settings an open day stays open, even with both its halves closed.
        if (gele && jours[j]) continue;
        const bool ouvert = demiJournees_[2 * j] || demiJournees_[2 * j + 1];
        // One open half is enough to open the day. The first day of the week counts as open
        // whatever its halves, in keeping with its box, which is never enabled.
        jours[j] = ouvert || int(j) == PremierIndiceJour() ? 1 : 0;
    }
    const std::array<uint8_t, 14> dj = demiJournees_;
    parametres::ModifierJoursOuvres(jours);
    parametres::ModifierJoursParSemaine(CompterJoursOuvresSemaine());
    parametres::ModifierDemiJourneesEtablissement(dj);
    // The boxes now follow the half-days; the flag keeps their update from being handled as a
    // click.
    Rafraichissement = true;
    ActualiserCheckBoxs();
    Rafraichissement = false;
    ActiverDesactiverCheckBoxes();
    // Takes back what storage now holds, so the drawing shows the saved state.
    ChargerDemiJournees();
    GrilleSaisieOuvres->RafraichirGrille();
    GrilleSaisieQuinzaine->RafraichirGrille();
    MarquerModifieeAnneeScolaire();
}

// ---- Calendrier des mois

double TFicheParametreAnneeScolaire::PremiereDateGrilleMois() const {
    const double premiere = PremiereDate();
    int32_t a, m, j;
    DecoderDate(premiere, a, m, j);
    const int onglet = std::max(0, MoisCourantCalendrier);
    // The month may pass 12 and is folded back with the year. A start in September 2024 and tab 5
    // give month 14, so February 2025. The 1st is a Saturday, index 5; with weeks starting on
    // Monday the grid begins 5 days earlier, on 27 January.
    m += onglet;
    a += (m - 1) / 12;
    m = (m - 1) % 12 + 1;
    const double premier = EncoderDate(a, m, 1);
    return premier - double((IndiceJourAnneeScolaire(premier) - PremierIndiceJour() + 7) % 7);
}

// Rebuilds the month tabs, the titles of both grids, the strip and the list from the stored
// settings.
void TFicheParametreAnneeScolaire::ActualiserCalendrier() {
    ChargerDemiJournees();
    const double premiere = PremiereDate(), derniere = DerniereDate();
    const int m1 = Mois(premiere), m2 = Mois(derniere);
    // A year from September to July gives 12 - 9 + 1 + 7 = 11 tabs. When the two months have the
    // same number, the second formula gives 13, with that month at both ends.
    const int nombre = m1 < m2 ? m2 - m1 + 1 : 12 - m1 + 1 + m2;
    {
        // Removing and adding tabs changes the current one; without the blocker
        // TabSetCalendrierChange would overwrite MoisCourantCalendrier during the rebuild.
        const QSignalBlocker silence(TabSetCalendrier);
        while (TabSetCalendrier->count() > 0) TabSetCalendrier->removeTab(0);
        // Month names are indexed from 0 for January: with a September start, i = 4 gives (9 - 1 +
        // 4) % 12 = 0.
        for (int i = 0; i < nombre; ++i)
            TabSetCalendrier->addTab(Q_AnneeScolaire(Reglages().NomsCourtsMois[(m1 - 1 + i) % 12]));
        if (MoisCourantCalendrier < 0) {
            const double aujourdhui = AujourdhuiAnnee();
            const int ma = Mois(aujourdhui);
            // Before the year the first month is chosen, after it the last. For a September start
            // and a day in January of the next year, 1 - 9 + 12 = 4, the fifth tab.
            if (Annee(aujourdhui) == Annee(premiere)) MoisCourantCalendrier = std::max(0, ma - m1);
            else if (Annee(aujourdhui) > Annee(premiere))
                MoisCourantCalendrier = aujourdhui > derniere ? nombre - 1 : ma - m1 + 12;
            else MoisCourantCalendrier = 0;
        }
        // An index kept from earlier may exceed the number of tabs when the year has become
        // shorter.
        MoisCourantCalendrier = std::clamp(MoisCourantCalendrier, 0, nombre - 1);
        TabSetCalendrier->setCurrentIndex(MoisCourantCalendrier);
    }
    std::vector<std::string> jours;
    for (int k = 0; k < 7; ++k) {
        // noms du système, dimanche d'abord ; les longs en grandes polices
        const int j = (IndiceJourColonne(k) + 1) % 7;
        // The day index starts on Monday and the names on Sunday, hence the shift by one: Monday 0
        // reads name 1, Sunday 6 reads name 0.
        jours.push_back(GrandesPolices ? Reglages().NomsLongsJours[j] : Reglages().NomsCourtsJours[j]);
    }
    GrilleSaisieOuvres->SetTitreColonnes(jours);
    GrilleSaisieOuvres->SetTitreLignes(
        {TraduireCle("EcnParametreMatin"), GrandesPolices ? TraduireCle("EcnParametreApresMidi") : TraduireCle("EcnParametreAMidiCourt")});
    GrilleSaisieQuinzaine->SetTitreColonnes(jours);
    RemplirBande();
    ActualiserListeJoursFeries(1);
}

void TFicheParametreAnneeScolaire::TabSetCalendrierChange(int onglet) {
    // The index is -1 when the bar has no tab left.
    if (onglet < 0) return;
    MoisCourantCalendrier = onglet;
    GrilleSaisieQuinzaine->RafraichirGrille();
}

// Draws one day: red for a holiday, otherwise green with its closed halves covered, the morning at
// the top. Days outside the year get no coloured background, only a pale text.
void TFicheParametreAnneeScolaire::DessinerJour(int colonne, int ligne, const TRect& r) {
    vcl::TCanvas& c = GrilleSaisieQuinzaine->PanelCellules()->Canvas();
    const double d = DateCellule(colonne, ligne);
    const bool dansAnnee = d >= PremiereDate() && d <= DerniereDate();
    TRect b = r;
    b.Inflate(-1, -1);
    if (dansAnnee) {
        // During a drag the colours come from the marks, which are not stored yet; otherwise they
        // come from the stored periods.
        const bool ferie = glisse_ ? marques_[size_t(7 * ligne + colonne)] : EstJourFerie(d);
        c.Brush.Color = ferie ? vcl::clRed : kVert;
        c.FillRect(b);
        if (!ferie) {
            const size_t j = size_t(IndiceJourAnneeScolaire(d));
            const int milieu = (b.Top + b.Bottom) / 2;
            c.Brush.Color = kRougeFonce;
            if (!demiJournees_[2 * j]) c.FillRect(TRect{b.Left, b.Top, b.Right, milieu});
            if (!demiJournees_[2 * j + 1]) c.FillRect(TRect{b.Left, milieu, b.Right, b.Bottom});
        }
    }
    int32_t a, m, j;
    DecoderDate(d, a, m, j);
    c.Font.SetSize(8);
    c.Font.SetColor(dansAnnee ? vcl::clBlack : vcl::clBtnFace);
    // A transparent brush lets the text sit on the colours already painted. It is made solid again
    // at the end, for the fills of the next cells.
    c.Brush.Style = vcl::TBrushStyle::bsClear;
    const int milieu = (b.Top + b.Bottom) / 2;
    TRect haut{b.Left, b.Top, b.Right, milieu};
    TRect bas{b.Left, milieu, b.Right, b.Bottom};
    c.DrawText(std::to_string(j), haut, vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
    c.DrawText(Reglages().NomsCourtsMois[m - 1], bas, vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
    c.Brush.Style = vcl::TBrushStyle::bsSolid;
}

void TFicheParametreAnneeScolaire::MarquerJoursFeriesMois() {
    // Cell i is i days after the first date of the grid, read row by row, the same numbering as 7
    // * row + column.
    const double g = PremiereDateGrilleMois();
    for (int i = 0; i < 42; ++i) marques_[size_t(i)] = EstJourFerie(g + i);
}

// Starts a drag. The stored periods are copied into the marks, and the drag changes only these
// until the button is released.
void TFicheParametreAnneeScolaire::GrilleSaisieQuinzaineSurGrilleMouseDown(TCoordonneeGrille cellule) {
    ListeJoursFeries->ViderSelection();
    ListeJoursFeries->Invalidate();
    MarquerJoursFeriesMois();
    pressee_ = 7 * cellule.Y + cellule.X;
    if (pressee_ < 0 || pressee_ >= 42) return;
    const double d = DateCellule(cellule.X, cellule.Y);
    // un glissement commencé hors de l'année ne marque rien
    if (d < PremiereDate() || d > DerniereDate()) return;
    if (ReseauRefuserChangement()) return;
    // State before the drag, from which each movement starts again.
    marquesSauvees_ = marques_;
    // The pressed cell decides for the whole drag: starting on a holiday erases, starting on an
    // ordinary day marks.
    nouvelleMarque_ = !marques_[size_t(pressee_)];
    glisse_ = true;
    // No cell has this index, so the call below handles the pressed cell as a first movement. A
    // simple click therefore changes one day.
    derniere_ = -1;
    GrilleSaisieQuinzaineSurGrilleMouseMove(cellule);
}

void TFicheParametreAnneeScolaire::GrilleSaisieQuinzaineSurGrilleMouseMove(TCoordonneeGrille cellule) {
    if (!glisse_) return;
    // A pointer that leaves the grid is brought back to the first or last cell.
    const int courante = std::clamp(7 * cellule.Y + cellule.X, 0, 41);
    if (courante == derniere_) return;
    // Starting again from the saved marks gives back the cells the drag no longer covers. Pressed
    // on cell 10, dragged to 14 and then back to 12, cells 13 and 14 regain their earlier state.
    marques_ = marquesSauvees_;
    const double g = PremiereDateGrilleMois(), premiere = PremiereDate(), derniere = DerniereDate();
    // dans l'ordre de lecture, d'une case à l'autre, les deux comprises
    for (int i = std::min(pressee_, courante); i <= std::max(pressee_, courante); ++i)
        if (g + i >= premiere && g + i <= derniere) marques_[size_t(i)] = nouvelleMarque_;
    derniere_ = courante;
    GrilleSaisieQuinzaine->RafraichirGrille();
}

// Writes the result of the drag. A release with no drag under way, for instance after a press
// outside the year, does nothing.
void TFicheParametreAnneeScolaire::GrilleSaisieQuinzaineSurGrilleMouseUp() {
    if (!glisse_) return;
    // Cleared before the redraw, so that DessinerJour reads the stored periods again.
    glisse_ = false;
    const bool applique = AppliquerGlissement();
    // refusé, le calendrier remontre les périodes de la base
    if (!applique) MarquerJoursFeriesMois();
    GrilleSaisieQuinzaine->RafraichirGrille();
    ActualiserListeJoursFeries(1);
    if (applique) CalendrierModifie = true;
}

// Les 42 jours montrés remplacent les périodes qu'ils touchent, en un seul crochet : les périodes qui
// débordent de la grille sont coupées à ses bords, puis recousues à ce qui y est marqué.
bool TFicheParametreAnneeScolaire::AppliquerGlissement() {
    if (!TableFeries() || ReseauRefuserChangement()) return false;
    TCrochetTable crochet;
    // g and h are the first and last days shown; g - 1 and h + 1 are the nearest days outside.
    const double g = PremiereDateGrilleMois(), h = g + 41;
    if (EstJourFerie(g - 1)) {
        const uint32_t n = PeriodeContenant(g - 1);
        if (AllerALaPeriode(n)) {
            // coupée d'abord : la fin d'une période est unique, sa part d'après la grille ne
            // pourrait pas naître tant qu'elle la porte encore
            const double fin = JourFerieCourant().DateFin;
            ModifierDateFinJourFerie(g - 1);
            if (fin > h) CreerJourFerie(h + 1, fin);
        }
    }
    // Case of a period that starts in the grid and ends after it. If the block above has just
    // created the part starting at h + 1, its start is not before h + 1 and nothing changes. The
    // move to the record must stay ahead of the reading of JourFerieCourant in this condition.
    if (EstJourFerie(h + 1) && AllerALaPeriode(PeriodeContenant(h + 1)) && JourFerieCourant().DateDebut < h + 1)
        ModifierDateDebutJourFerie(h + 1);
    // After the two cuts, a period that starts in the grid also ends in it, so it can be deleted
    // whole. The loop runs on a copy of the list.
    for (const PeriodeConge& p : PeriodesConges())
        if (p.Debut >= g && p.Debut <= h && AllerALaPeriode(p.Numero)) SupprimerJourFerie();
    // Each run of marked cells becomes one period: marks on 3, 4, 5 and 9 give g + 3 to g + 5,
    // then g + 9 alone.
    for (int i = 0; i < 42;) {
        if (!marques_[size_t(i)]) {
            ++i;
            continue;
        }
        int fin = i;
        while (fin + 1 < 42 && marques_[size_t(fin + 1)]) ++fin;
        CreerJourFerie(g + i, g + fin);
        i = fin + 1;
    }
    // recoudre par-dessus les bords
    if (EstJourFerie(g - 1) && EstJourFerie(g)) {
        // The record outside the grid is the one kept and extended. The one inside is deleted
        // first, its end having been read beforehand, so that two periods do not hold the same
        // days or the same end.
        const uint32_t avant = PeriodeContenant(g - 1), dedans = PeriodeContenant(g);
        if (avant != dedans && AllerALaPeriode(dedans)) {
            const double fin = JourFerieCourant().DateFin;
            SupprimerJourFerie();
            if (AllerALaPeriode(avant)) ModifierDateFinJourFerie(fin);
        }
    }
    // Same joining at the other edge. If the whole grid is marked, the period holding h may
    // already be the one extended from before g; its start then passes to the later record and a
    // single period remains.
    if (EstJourFerie(h) && EstJourFerie(h + 1)) {
        const uint32_t dedans = PeriodeContenant(h), apres = PeriodeContenant(h + 1);
        if (dedans != apres && AllerALaPeriode(dedans)) {
            const double debut = JourFerieCourant().DateDebut;
            SupprimerJourFerie();
            if (AllerALaPeriode(apres)) ModifierDateDebutJourFerie(debut);
        }
    }
    return true;
}

// ---- Liste des périodes

void TFicheParametreAnneeScolaire::ActualiserListeJoursFeries(int premiere) {
    std::vector<PeriodeConge> v = PeriodesConges();
    std::stable_sort(v.begin(), v.end(), [](const PeriodeConge& a, const PeriodeConge& b) { return a.Debut < b.Debut; });
    periodes_.clear();
    for (const PeriodeConge& p : v) periodes_.push_back(p.Numero);
    const int avant = ListeJoursFeries->RowCount();
    ListeJoursFeries->DefinirNombreLignes(int(periodes_.size()), 0, premiere);
    ListeJoursFeries->SetVyxOptions(EstAdministrateurEnModification() ? TVyxOptions(AvecSuppression | AvecModification)
                                                                      : TVyxOptions(0));
    // With the same number of rows, the contents may still have changed, so the redraw is asked
    // for explicitly.
    if (avant == ListeJoursFeries->RowCount()) ListeJoursFeries->Invalidate();
}

void TFicheParametreAnneeScolaire::ListeJoursFeriesSurSelection() {
    const int ligne = ListeJoursFeries->LigneSelectionnee(1);
    // Rows count from 1 because of the title row, so the last valid one equals periodes_.size().
    // The period also becomes the current record, which the next line reads.
    if (ligne < 1 || size_t(ligne) > periodes_.size() || !AllerALaPeriode(periodes_[size_t(ligne - 1)])) return;
    AllerAuMoisPeriodeFeriee(JourFerieCourant().DateDebut);
}

// Shows the month in which the period starts. For a year starting in September, a period in
// February of the next year gives 2 - 9 + 12 = 5, the sixth tab.
void TFicheParametreAnneeScolaire::AllerAuMoisPeriodeFeriee(double debut) {
    const double premiere = PremiereDate();
    int onglet = Mois(debut) - Mois(premiere);
    if (Annee(debut) > Annee(premiere)) onglet += 12;
    // A start outside the year leads to the nearest tab, and an empty bar gives 0.
    onglet = std::clamp(onglet, 0, std::max(0, TabSetCalendrier->count() - 1));
    MoisCourantCalendrier = onglet;
    {
        const QSignalBlocker silence(TabSetCalendrier);
        TabSetCalendrier->setCurrentIndex(onglet);
    }
    GrilleSaisieQuinzaine->RafraichirGrille();
}

void TFicheParametreAnneeScolaire::ListeJoursFeriesSurSuppression() {
    const int ligne = ListeJoursFeries->LigneSelectionnee(1);
    if (ligne < 1 || size_t(ligne) > periodes_.size()) return;
    if (AllerALaPeriode(periodes_[size_t(ligne - 1)])) SupprimerJourFerie();
    // The row numbers change once the list is refilled, so the selection is dropped first.
    ListeJoursFeries->ViderSelection();
    ActualiserListeJoursFeries(1);
    GrilleSaisieQuinzaine->RafraichirGrille();
}

// Does nothing if the choice of dates is abandoned. The guard covers the whole refill, so the
// dates put in the strip are not written back; RemplirBande, called inside, restores it to true
// and not to false.
void TFicheParametreAnneeScolaire::BtnCalculJoursFeriesClick() {
    if (!ChoisirDatesAcademie(PanelParametresAnneeScolaire->window())) return;
    const bool garde = std::exchange(garde_, true);
    DT1erJour->SetDate(PremiereDate());
    ActualiserListeJoursFeries(1);
    ActualiserCalendrier();
    garde_ = garde;
    GrilleSaisieQuinzaine->RafraichirGrille();
}

// ---- Ouverture et fermeture

namespace {

// Le panneau des paramètres prend place dans la mise en page de l'hôte. En partant, une date en
// cours de saisie compte : elle est écrite avant les conséquences des changements du calendrier.
TEcranAncre<TFicheParametreAnneeScolaire> ecranAnneeScolaire = [] {
    using F = TFicheParametreAnneeScolaire;
    // The callbacks place the panel in the host, take it out, and give it back to the form.
    TEcranAncre<F> e(&FicheParametreAnneeScolaire);
    e.SurPoser = [](F& f, QWidget* hote, int32_t sousPage) {
        QWidget* panneau = f.PanelParametresAnneeScolaire;
        // A host that already has a layout keeps it, and the panel is added to it.
        if (!hote->layout()) {
            auto* l = new QVBoxLayout(hote);
            l->setContentsMargins(0, 0, 0, 0);
        }
        hote->layout()->addWidget(panneau);
        panneau->show();
        if (sousPage == 0 && !EstAdministrateur()) sousPage = 1;
        f.AfficherSousPage(sousPage);
    };
    e.SurRetirer = [](F& f) {
        // Must come before Fermee is set, because the date handlers ignore everything afterwards.
        f.TerminerSaisieDates();
        f.Fermee = true;
        // une date tapée et non validée dans les périodes compte avant les conséquences du calendrier
        FermerPeriodesNotation(f.PagePeriodesNotation, f.PageHorsPeriodes);
        // Returns the strip to its place of origin, whichever sub-page was showing.
        f.PanelPremierLundi->setParent(f.PlacesBande[0]);
        // Data on closed days are purged only if the open days differ from those at opening or if
        // a drag changed the calendar.
        if (JoursOuvres() != f.JoursOuvresOuverture || CalendrierModifie) SupprimerDonneesVieScolaireJoursFermes();
        CalendrierModifie = false;
        // The realignment needs the origin of before the changes, which is why it was kept at
        // opening.
        if (OrigineGrille() != f.OrigineOuverture || DerniereDate() != f.DerniereDateOuverture) {
            ReinitialiserSemainesCourantes();
            RecalerDonneesSurNouvelleOrigine(f.OrigineOuverture);
        }
        VieScolaireEcrans.ActualiserAbsencesApresCalendrier();
        f.PanelParametresAnneeScolaire->hide();
    };
    // With the form as parent again, the panel is destroyed along with it and not with the host.
    e.SurRendre = [](F& f) { f.PanelParametresAnneeScolaire->setParent(&f); };
    return e;
}();

} // namespace

// Un onglet encore ouvert se ferme avant de revenir.
int32_t OuvrirOngletAnneeScolaire(QWidget* hote, int32_t sousPage) {
    // Removing the previous panel comes before the new display, so pending dates are written and
    // the consequences of its changes applied before the new form notes its opening state.
    SousPageAnneeScolaire = sousPage;
    ecranAnneeScolaire.Retirer();
    ecranAnneeScolaire.Afficher(hote, sousPage);
    return 0;
}

void FermerOngletAnneeScolaire() { ecranAnneeScolaire.Retirer(); }

// Puts the shared state back to its initial values, with the month to be chosen again from today's
// date, and registers the two functions that open and close this tab.
void InitialiserAnneeScolaire() {
    MoisCourantCalendrier = -1;
    CalendrierModifie = false;
    SousPageAnneeScolaire = 1;
    EnregistrerOngletParametres(opAnneeScolaire, {OuvrirOngletAnneeScolaire, FermerOngletAnneeScolaire});
}

void TerminerSaisieAnneeScolaire() {
    // Can be called when the panel is not open; the pointer is then null and there is nothing to
    // write.
    if (FicheParametreAnneeScolaire) FicheParametreAnneeScolaire->TerminerSaisieDates();
}

void FinaliserAnneeScolaire() { ecranAnneeScolaire.Abandonner(); }

} // namespace tvl
