/*
 * Drives two settings pages: the official marking periods, with six boundary dates, and the list
 * of custom periods. On the first, an edited date goes through BorneChange to
 * ModifierBornePeriodes, which stores it and pushes its neighbours, and the page then rereads
 * everything. On the second, each column has its own editor; during a creation the first three
 * fill the draft enCreation_ and the levels editor finally writes the record. Many table helpers
 * act on the current record, so the code must position the table on a row before reading or
 * changing its period.
 */
#include "admin/settings/PeriodesNotation.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "admin/AccesDroits.h"
#include "admin/parameters/Parametres.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

namespace {

QString Q_PeriodesNotation(const std::string& s) { return win::ToQString(s); }

constexpr uint32_t kFormatPeriodesNotation = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kFormatCentrePeriodesNotation = vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr vcl::TColor kGrisNonModifiable = 14803425;
constexpr int kLongueurNomPeriodesNotation = 20;

TTableStockage* T_PeriodesNotation() { return UnitePeriodes().Table(); }

// Les bornes des six champs, en jours depuis la première et la dernière date de l'année.
struct BornesChamp {
    // Days added to the first date of the year to get a field's minimum, and days taken from the
    // last date to get its maximum.
    int depuisPremiere, avantDerniere;
};
// The margins leave room inside the year for the neighbours that ModifierBornePeriodes pushes.
// With a year running from day 1000 to day 1300, field 0 accepts 1001 to 1297; at 1297 it can push
// field 1 to 1298 and field 2 to 1299.
constexpr BornesChamp kBornesChamps[6] = {{1, 3}, {2, 2}, {3, 0}, {1, 2}, {2, 0}, {2, 0}};

// Le choix de période ancré dans la fenêtre principale : sa liste et ses dates relues.
void ActualiserChoixPeriode() {
    DialoguesDonnees.RemplirChoix();
}

void Informer(const std::string& texte) { AfficherMessage(true, texte, "", gmInformation, mbOK); }
void RefuserPeriodesNotation(const std::string& texte) {
    QApplication::beep();
    Informer(texte);
}

bool ExistePeriodeNommee(const std::string& nom) {
    if (!T_PeriodesNotation()) return false;
    // The search by name moves the current record of the table; this guard puts it back on return,
    // so callers keep their position.
    TPositionSauvee garde(T_PeriodesNotation());
    return PeriodesTrouverParNom(nom);
}

// Strips spaces at both ends, then cuts to 20 characters; trimming first keeps leading spaces from
// using up that length. "  T1 " gives "T1", and a text made only of spaces gives an empty one,
// which SaisirNom refuses.
std::string Nettoyer(std::string texte) {
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    texte = texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
    return texte.substr(0, kLongueurNomPeriodesNotation);
}

// A date of zero or less stands for no date and is shown as an empty cell.
std::string TexteDate(double d) { return d > 0 ? DateEnTexteCourt(d) : std::string(); }

// Le nom des niveaux de la période, séparés par des virgules.
std::string LibelleNiveauxPeriode(uint32_t periode) {
    std::string texte;
    if (!UniteNiveaux().Table()) return texte;
    for (const uint32_t n : NotesEcrans.NiveauxPeriode(periode)) {
        const auto niveau = LireEnregistrement<Niveau>(n);
        // A level that cannot be read is skipped. As the comma is added only before a name
        // actually found, no stray separator appears.
        if (!niveau) continue;
        if (!texte.empty()) texte += ",";
        texte += niveau->Nom.Texte();
    }
    return texte;
}

void TitrePeriodesNotation(TVyxCustomList* liste, vcl::TRect& r, const std::string& texte) {
    auto& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    c.Font.SetColor(liste->isEnabled() ? vcl::clBlack : vcl::clGray);
    c.Font.SetStyle(vcl::fsBold);
    DessinerTexteCellule(c, r, 2, 1, texte, kFormatCentrePeriodesNotation);
}

// Gives the bottom left corner of the cell in screen coordinates, so that the date or level
// chooser is placed against the cell being edited.
vcl::TPoint PointCellule(TVyxCustomList* liste, int col, int row) {
    vcl::TRect r;
    liste->RectangleCellule(col, row, r);
    const QPoint p = liste->Client()->mapToGlobal(QPoint(r.Left, r.Bottom));
    return vcl::TPoint{p.x(), p.y()};
}

// Le calendrier d'un champ de date se referme : la date choisie est prise une fois qu'il est caché.
class FinCalendrier : public QObject {
public:
    FinCalendrier(std::function<void()> f, QObject* parent) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        // The zero timer runs the callback on a later turn of the event loop, when BorneChange no
        // longer finds the calendar visible and so does not return early. With this object as
        // context, nothing runs once the filter is destroyed along with its page.
        if (e->type() == QEvent::Hide) QTimer::singleShot(0, this, f_);
        // The event is only observed: answering false lets the calendar window handle it as usual.
        return false;
    }

private:
    std::function<void()> f_;
};

} // namespace

// ---- Les bornes des périodes officielles ---------------------------------------------------------

void ModifierBornePeriodes(int indice, double date) {
    if (indice < 0 || indice > 5) return;
    auto ecrire = [](int i, double d) { parametres::ModifierTableauDate(i, d); };
    // Rereads the stored value on each call, so the second test of a cascade sees what the first
    // has just pushed.
    auto b = [](int i) { return TableauDate(i); };
    // The fraction of the day is dropped before storing. The three trimester boundaries, 0 to 2,
    // are then kept strictly increasing, at least one day apart, by moving the others around the
    // one just set.
    ecrire(indice, std::trunc(date));
    switch (indice) {
    // The push goes forward. From 100, 150, 200, setting boundary 0 to 155 moves boundary 1 to 156
    // and leaves 200; setting it to 220 gives 220, 221, 222.
    case 0:
        if (b(0) >= b(1)) ecrire(1, b(0) + 1);
        if (b(1) >= b(2)) ecrire(2, b(1) + 1);
        break;
    // The middle boundary can push either way: from 100, 150, 200, a value of 90 brings boundary 0
    // back to 89, and a value of 200 sends boundary 2 to 201.
    case 1:
        if (b(1) <= b(0)) ecrire(0, b(1) - 1);
        if (b(1) >= b(2)) ecrire(2, b(1) + 1);
        break;
    // The push goes backward: from 100, 150, 200, setting boundary 2 to 100 gives 99 for boundary
    // 1, then 98 for boundary 0.
    case 2:
        if (b(2) <= b(1)) ecrire(1, b(2) - 1);
        if (b(1) <= b(0)) ecrire(0, b(1) - 1);
        break;
    // The end of semester 1 pushes the end of semester 2 forward when it reaches it: with boundary
    // 4 at 180, setting boundary 3 to 180 moves boundary 4 to 181.
    case 3:
        if (b(3) >= b(4)) ecrire(4, b(3) + 1);
        break;
    default:
        // La période continue ne partage aucune borne avec les semestres : sa fin bouge seule, sans
        // ramener le début du semestre 2 à la veille de sa fin.
        break;
    }
}

bool PagePeriodesPersonnaliseesVisible() { return ProfesseurConnecte != 1; }

// ---- Sous-page 1 : les périodes officielles ------------------------------------------------------

TPagePeriodesNotation::TPagePeriodesNotation(QWidget* parent) : QWidget(parent) {
    setObjectName("TabPeriodesNotation");
    resize(720, 380);
    auto libelle = [](QWidget* parent, const char* nom, const std::string& texte, int x, int y, int l, bool gras) {
        auto* e = new QLabel(Q_PeriodesNotation(texte), parent);
        e->setObjectName(nom);
        e->setGeometry(x, y, l, 20);
        if (gras) {
            QFont f = e->font();
            f.setBold(true);
            e->setFont(f);
            e->setAutoFillBackground(true);
            QPalette p = e->palette();
            p.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
            e->setPalette(p);
        }
        return e;
    };
    GBInfosPeriode = vcl::Child<QGroupBox>(this, "GBInfosPeriode")
            .Caption(TraduireCle("EcnParametreAnneeScolaireTitreDates"))
            .Bounds(8, 4, 704, 282);
    LabelSaisirDates = libelle(GBInfosPeriode, "LabelSaisirDates", TraduireCle("EcnParametreAnneeScolaireSaisirDates"), 12, 22, 680, false);

    // Chaque période est une bande ; les champs des bornes sont posés à cheval sur la limite de deux
    // bandes : la date y finit une période et commence la suivante.
    constexpr int x0 = 66, l = 190, lc = 104;
    // The first period of each scheme starts on the first day of the year, so that date is
    // displayed but cannot be edited here.
    auto lecture = [this](const char* nom, int x, int y) {
        auto* e = new QLineEdit(GBInfosPeriode);
        e->setObjectName(nom);
        e->setReadOnly(true);
        e->setGeometry(x - lc / 2, y, lc, 24);
        return e;
    };
    // The x received is the middle of the field, not its left edge: the field of boundary 0 is
    // centred on 256, the limit between two bands, and runs from 204 to 308.
    auto champ = [this](int indice, const char* nom, int x, int y) {
        auto* e = new TSaisieDate(GBInfosPeriode);
        e->setObjectName(nom);
        e->SetDropDown(true);
        e->setGeometry(x - lc / 2, y, lc, 24);
        // The same index serves Bornes, kBornesChamps and TableauDate; changing it in one place
        // only would show or store the date of another boundary.
        Bornes[indice] = e;
        QObject::connect(e, &QDateEdit::dateChanged, this, [this, indice] { BorneChange(indice); });
        // le calendrier refermé rend la date qu'on y a choisie
        e->calendarWidget()->window()->installEventFilter(new FinCalendrier([this, indice] { BorneChange(indice); }, this));
    };
    int y = 50;
    PanelTitreTrimestre = libelle(GBInfosPeriode, "PanelTitreTrimestre", "  " + TraduireCle("EcnParametreAnneeScolaireTrimestriel"), 12,
                                  y, 680, true);
    PanelTrimestre1 = libelle(GBInfosPeriode, "PanelTrimestre1", " " + TraduireCle("TvlConstTrimestre1"), x0, y + 24, l, false);
    PanelTrimestre2 = libelle(GBInfosPeriode, "PanelTrimestre2", " " + TraduireCle("TvlConstTrimestre2"), x0 + l, y + 24, l, false);
    PanelTrimestre3 = libelle(GBInfosPeriode, "PanelTrimestre3", " " + TraduireCle("TvlConstTrimestre3"), x0 + 2 * l, y + 24, l, false);
    for (QLabel* p : {PanelTrimestre1, PanelTrimestre2, PanelTrimestre3}) p->setAlignment(Qt::AlignCenter);
    Edit1trimDebut = lecture("Edit1trimDebut", x0, y + 46);
    champ(0, "Edit2trimDebut", x0 + l, y + 46);
    champ(1, "Edit3trimDebut", x0 + 2 * l, y + 46);
    champ(2, "Edit4trimDebut", x0 + 3 * l, y + 46);

    y = 130;
    TitreNotationSemestrielle = libelle(GBInfosPeriode, "TitreNotationSemestrielle", "  " + TraduireCle("EcnParametreAnneeScolaireSemestriel"),
                                        12, y, 680, true);
    // Two bands of 285 cover the same 570 as the three trimester bands of 190, which keeps the
    // start and end fields of the three schemes aligned.
    PanelSemestre1 = libelle(GBInfosPeriode, "PanelSemestre1", " " + TraduireCle("TvlConstSemestre1"), x0, y + 24, l * 3 / 2, false);
    PanelSemestre2 = libelle(GBInfosPeriode, "PanelSemestre2", " " + TraduireCle("TvlConstSemestre2"), x0 + l * 3 / 2, y + 24, l * 3 / 2, false);
    for (QLabel* p : {PanelSemestre1, PanelSemestre2}) p->setAlignment(Qt::AlignCenter);
    Edit1semDebut = lecture("Edit1semDebut", x0, y + 46);
    champ(3, "Edit2semDebut", x0 + l * 3 / 2, y + 46);
    champ(4, "Edit2semFin", x0 + 3 * l, y + 46);

    y = 210;
    TitreNotationContinue = libelle(GBInfosPeriode, "TitreNotationContinue", "  " + TraduireCle("EcnParametreAnneeScolaireContinue"), 12, y,
                                    680, true);
    PanelPeriodeContinue = libelle(GBInfosPeriode, "PanelPeriodeContinue", TraduireCle("EcnParametreAnneeScolairePeriodeContinue"), x0, y + 24,
                                   3 * l, false);
    PanelPeriodeContinue->setAlignment(Qt::AlignCenter);
    Edit1ContDebut = lecture("Edit1ContDebut", x0, y + 46);
    champ(5, "Edit1ContFin", x0 + 3 * l, y + 46);

    GBTypeNotation = vcl::Child<QGroupBox>(this, "GBTypeNotation")
            .Caption(TraduireCle("EcnParametreTypeNotation"))
            .Bounds(8, 294, 704, 56);
    auto bouton = [this](const char* nom, const std::string& texte, int tag, int x) {
        auto* b = new QRadioButton(Q_PeriodesNotation(texte), GBTypeNotation);
        b->setObjectName(nom);
        b->setGeometry(x, 24, 200, 22);
        // Connected to clicked because setChecked does not emit that signal: when Actualiser ticks
        // a button, the setting is not written again.
        QObject::connect(b, &QRadioButton::clicked, this, [this, tag] { BtnTrimestreClick(tag); });
        return b;
    };
    BtnTrimestre = bouton("BtnTrimestre", TraduireCle("EcnParametreTrimestrielle"), 1, 16);
    BtnSemestre = bouton("BtnSemestre", TraduireCle("EcnParametreSemestrielle"), 2, 246);
    BtnContinue = bouton("BtnContinue", TraduireCle("EcnParametreContinue"), 3, 476);
}

// Reloads the whole page from the stored settings. It is called after every change as well,
// because one edit can move several boundaries.
void TPagePeriodesNotation::Actualiser() {
    // Setting a date makes its field emit dateChanged; while chargement_ is true, BorneChange
    // ignores it instead of storing values during the loading. The assignment in the initialiser
    // returns the member itself, so the guard holds a reference to it and sets it back to false
    // however the function ends.
    struct Garde {
        bool& b;
        ~Garde() { b = false; }
    } garde{chargement_ = true};
    const bool admin = droits::EstAdministrateurEnModification();
    GBInfosPeriode->setEnabled(admin);
    GBTypeNotation->setEnabled(admin);
    setCursor(admin ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    const double premiere = PremiereDate(), derniere = DerniereDate();
    for (QLineEdit* e : {Edit1trimDebut, Edit1semDebut, Edit1ContDebut}) e->setText(Q_PeriodesNotation(DateEnTexteCourt(premiere)));
    for (int i = 0; i < 6; ++i) {
        // des bornes larges d'abord, pour que la date montrée ne soit pas coupée par celles d'avant
        Bornes[i]->clearMinimumDate();
        Bornes[i]->clearMaximumDate();
        Bornes[i]->SetDate(TableauDate(i));
    }
    // The limits depend only on the year, not on the neighbouring fields: a date may therefore
    // pass its neighbour, which is pushed when the date is stored.
    for (int i = 0; i < 6; ++i) {
        Bornes[i]->SetMinDate(premiere + kBornesChamps[i].depuisPremiere);
        Bornes[i]->SetMaxDate(derniere - kBornesChamps[i].avantDerniere);
    }
    // Any value other than 1 or 2 ticks the continuous button.
    const uint8_t notation = NotationParDefaut();
    (notation == 1 ? BtnTrimestre : notation == 2 ? BtnSemestre : BtnContinue)->setChecked(true);
}

void TPagePeriodesNotation::BorneChange(int indice) {
    if (chargement_ || indice < 0 || indice > 5) return;
    TSaisieDate* e = Bornes[indice];
    // Dates passed over while the calendar is open are not stored; FinCalendrier calls this method
    // again once the calendar is hidden.
    if (e->calendarPopup() && e->calendarWidget() && e->calendarWidget()->isVisible()) return;
    ModifierBornePeriodes(indice, e->Date());
    // The other fields are reread too, since storing this date may have moved them.
    Actualiser();
    // les dates d'un trimestre ou d'un semestre choisi y ont bougé
    ActualiserChoixPeriode();
}

void TPagePeriodesNotation::BtnTrimestreClick(int tag) {
    if (chargement_) return;
    // The tag is the stored value itself: 1 for trimesters, 2 for semesters, 3 for continuous
    // marking.
    parametres::ModifierNotationParDefaut(uint8_t(tag));
    Actualiser();
}

// Settles a date still being typed when the page is left; fields with no typing in progress are
// not touched.
void TPagePeriodesNotation::Terminer() {
    for (TSaisieDate* e : Bornes)
        if (e->FrappeEnCours()) e->ResoudreFrappe();
}

// ---- Sous-page 2 : les périodes personnalisées ---------------------------------------------------

TPageHorsPeriodes::TPageHorsPeriodes(QWidget* parent) : QWidget(parent) {
    setObjectName("TabHorsPeriodes");
    resize(720, 380);
    auto commentaire = [this](const char* nom, const std::string& texte, int y) {
        auto* e = new QLabel(Q_PeriodesNotation(texte), this);
        e->setObjectName(nom);
        e->setWordWrap(true);
        e->setGeometry(12, y, 696, 34);
        return e;
    };
    Commentaire1 = commentaire("Commentaire1", TraduireCle("EcnParametreAnneeScolaireHorsPeriodesComment1"), 6);
    Commentaire11 = commentaire("Commentaire11", TraduireCle("EcnParametreAnneeScolaireHorsPeriodesComment2"), 40);
    ListePeriodes = vcl::Child<TVyxStringList>(this, "ListePeriodes");
    ListePeriodes->SetScrollBars(TScrollStyle::ssVertical);
    ListePeriodes->setGeometry(12, 80, 466, 260);
    ListePeriodes->ShowVyxLigne = true;
    BtnSupprimerSelection = vcl::Child<QPushButton>(this, "BtnSupprimerSelection")
            .Caption(TraduireCle("EcnParametreBtnSupprimerSelection"))
            .Bounds(490, 80, 200, 26);
    QObject::connect(BtnSupprimerSelection, &QPushButton::clicked, this, [this] { BtnSupprimerSelectionClick(); });

    TVyxStringList* l = ListePeriodes;
    l->SurSelection = [this](vcl::TObject*) { ActualiserSelectionPeriodes(); };
    l->SurSuppression = [this](vcl::TObject*) {
        if (ListePeriodes->NombreLignesSelectionnees() > 0) Supprimer(PeriodeDeLaLigne(ListePeriodes->LigneSelectionnee(1)));
    };
    l->SurTerminerEdition = [this](TVyxCustomList*) { EffacerPeriodeEnCreation(); };
    l->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        const uint32_t p = PeriodeDeLaLigne(row - ListePeriodes->FixedRows() + 1);
        std::string nom;
        if (p) RecupererNomPeriode(p, nom);
        return nom;
    };
    l->SurParseur = [](vcl::TObject*, const std::string& tape) {
        // la première période personnalisée dont le nom ne vient pas avant le texte tapé
        const uint32_t n = PeriodesCompterLibres();
        for (uint32_t i = 0; i < n; ++i) {
            std::string nom;
            RecupererNomPeriode(PeriodeLibreALaPosition(i), nom);
            if (win::CompareIgnoreCase1252(nom, tape) >= 0) return int(i + 1);
        }
        return -1;
    };
    // The draft must be ready before the list can draw its creation row, which reads it.
    EffacerPeriodeEnCreation();
}

TPageHorsPeriodes::~TPageHorsPeriodes() = default;

void TPageHorsPeriodes::Actualiser() { InitialiserListePeriodes(); }

// A creation that has not reached the levels column is dropped here; nothing of it has been
// written to the table.
void TPageHorsPeriodes::Terminer() {
    EffacerPeriodeEnCreation();
    ListePeriodes->update();
}

// Resets the draft shared by the creation row and the four editors. Without this, a new creation
// would start with the name and dates of the previous one.
void TPageHorsPeriodes::EffacerPeriodeEnCreation() {
    enCreation_ = Periode{};
    enCreation_.Genre = 0;
    enCreation_.Libre = 1;
}

// Lines count from 1 and table positions from 0. The answer 0 means no period, so callers must
// test it before using it as a record number.
uint32_t TPageHorsPeriodes::PeriodeDeLaLigne(int ligne) const {
    if (!T_PeriodesNotation() || ligne < 1) return 0;
    return PeriodeLibreALaPosition(uint32_t(ligne - 1));
}

// Moves the current record of the table to the period of this row. PeriodeCourante,
// EstPeriodeProtegee and the modification functions concern that row only after an answer of true.
bool TPageHorsPeriodes::AllerALaLigne(int row) const {
    const uint32_t p = PeriodeDeLaLigne(row - ListePeriodes->FixedRows() + 1);
    return p != 0 && StockageAllerAuRecord(T_PeriodesNotation(), p);
}

// Rebuilds the columns and the options from the current rights. It runs at each refresh of the
// page, so the old columns are removed first; otherwise they would pile up.
void TPageHorsPeriodes::InitialiserListePeriodes() {
    TVyxStringList* l = ListePeriodes;
    l->ViderSelection();
    l->SupprimerColonnes();
    // la colonne des niveaux laisse la place de la barre de défilement, que la dernière colonne comble
    const int barreV = l->style()->pixelMetric(QStyle::PM_ScrollBarExtent), barreH = barreV;
    using Texte = std::function<std::string()>;
    // une cellule d'une période : son texte lu la période courante ; le nom d'une période qu'on ne
    // peut modifier sur fond gris
    auto cellule = [this](Texte texte, bool nom) {
        return [this, texte, nom](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            const bool choisie = etat & gdSelected;
            // Drawing moves the current record row after row. The guard restores it, so a repaint
            // during an entry does not change the period the editor is working on.
            TPositionSauvee garde(T_PeriodesNotation());
            const bool trouvee = T_PeriodesNotation() && AllerALaLigne(row);
            // Protection is tested last because it reads the current record, which matches this
            // row only if the period was found.
            const bool grise = nom && trouvee && !choisie && EstPeriodeProtegee();
            // Selection wins over the grey of a protected name, and grey wins over white.
            c.Brush.Color = choisie ? vcl::clNavy : grise ? kGrisNonModifiable : vcl::clWhite;
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            DessinerTexteCellule(c, r, 2, 0, trouvee ? texte() : std::string(), kFormatPeriodesNotation);
        };
    };
    auto creation = [this](std::function<std::string(const Periode&)> texte) {
        // The creation row has no record yet: its text comes from the draft, read at each drawing,
        // so the name and dates appear as they are entered.
        return [this, texte](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = liste->CreateColor();
            c.Font.SetColor(vcl::clNavy);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetSize(GrandesPolices ? 8 : 7);
            DessinerTexteCellule(c, r, 2, 0, texte(enCreation_), kFormatPeriodesNotation);
        };
    };
    auto titre = [](std::string texte) {
        return [texte](TVyxCustomList* li, int, int, vcl::TRect& r, TListVyxDrawState) { TitrePeriodesNotation(li, r, texte); };
    };
    using Saisie = void (TPageHorsPeriodes::*)(TVyxCustomList*, int, int, TypeToucheDeValidation&, bool&);
    // The list expects plain callbacks; this wraps one of the four editor methods and binds it to
    // the page.
    auto edition = [this](Saisie s) {
        return [this, s](TVyxCustomList* li, int col, int row, TypeToucheDeValidation& t, bool& continuer) {
            (this->*s)(li, col, row, t, continuer);
        };
    };
    l->AjouterColonne("LibellePeriode", 130, titre(TraduireCle("EcnParametrePeriodesDeNotation")), creation([this](const Periode& p) {
                          // The draft name shows only during a creation and once it has been
                          // entered; otherwise the cell invites the user to add a new period.
                          const bool enCours = ListePeriodes->EtatSaisie == esCreation && !p.Nom.Texte().empty();
                          return enCours ? p.Nom.Texte() : TraduireCle("TvlConstNouveau");
                      }),
                      cellule([] { return PeriodeCourante().Nom.Texte(); }, true), edition(&TPageHorsPeriodes::SaisirNom), "");
    l->AjouterColonne("DateDebutPeriode", 100, titre(TraduireCle("EcnParametreAnneeScolaireDu")),
                      creation([](const Periode& p) { return TexteDate(p.DateDebut); }),
                      cellule([] { return TexteDate(PeriodeCourante().DateDebut); }, false), edition(&TPageHorsPeriodes::SaisirDebut), "");
    l->AjouterColonne("DateFinPeriode", 100, titre(TraduireCle("EcnParametreAnneeScolaireAu")),
                      creation([](const Periode& p) { return TexteDate(p.DateFin); }),
                      cellule([] { return TexteDate(PeriodeCourante().DateFin); }, false), edition(&TPageHorsPeriodes::SaisirFin), "");
    // With a scroll bar 17 wide, this column takes 95 and the filler column 17, so together they
    // still make 112.
    l->AjouterColonne("NiveauPeriode", 112 - barreV, titre(TraduireCle("EcnParametreNiveaux")), creation([](const Periode&) { return std::string(); }),
                      cellule([this] { return LibelleNiveauxPeriode(StockageNumeroRecordCourant(T_PeriodesNotation())); }, false),
                      edition(&TPageHorsPeriodes::SaisirNiveaux), "");
    l->AjouterColonne("ScrollBarPeriode", barreH, nullptr, nullptr, nullptr, nullptr, "");
    // The filler column has no editor, so entry must not stop on it.
    l->DefinirColonneNommeeEditable("ScrollBarPeriode", false);
    for (const char* nom : {"LibellePeriode", "DateDebutPeriode", "DateFinPeriode", "NiveauPeriode", "ScrollBarPeriode"})
        l->AfficherColonneNommee(nom, true);
    l->SetFixedCols(0);
    const bool admin = droits::EstAdministrateurEnModification();
    l->SetRowCount(3);
    // An administrator in modification has two fixed rows, the titles and the creation row; other
    // users have the titles only. This is why rows are converted with FixedRows rather than with a
    // constant.
    if (admin) {
        l->SetFixedRows(2);
        l->SetVyxOptions(AvecCreation | AvecSuppression | AvecModification);
    } else {
        l->SetFixedRows(1);
        l->SetVyxOptions(SansSelection);
    }
    l->Editable = admin;
    setEnabled(true);
    Commentaire1->setEnabled(admin);
    Commentaire11->setEnabled(admin);
    l->setEnabled(admin);
    BtnSupprimerSelection->setVisible(admin);
    setCursor(admin ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    ActualiserListePeriodes();
}

void TPageHorsPeriodes::ActualiserListePeriodes() {
    // Without a table the list is empty rather than left with its former lines.
    ListePeriodes->DefinirNombreLignes(T_PeriodesNotation() ? int(PeriodesCompterLibres()) : 0, 0, 0);
    ListePeriodes->Invalidate();
    // The number of lines may have changed, so the chosen period and the state of the delete
    // button are worked out again.
    ActualiserSelectionPeriodes();
}

void TPageHorsPeriodes::ActualiserSelectionPeriodes() {
    const int n = ListePeriodes->NombreLignesSelectionnees();
    // With several lines selected, the period kept is that of the last one; with none it is 0,
    // which BtnSupprimerSelectionClick takes as nothing to delete.
    periodeChoisie_ = n > 0 ? PeriodeDeLaLigne(ListePeriodes->LigneSelectionnee(n)) : 0;
    BtnSupprimerSelection->setEnabled(n > 0);
}

void TPageHorsPeriodes::BtnSupprimerSelectionClick() {
    ActualiserSelectionPeriodes();
    if (periodeChoisie_) Supprimer(periodeChoisie_);
}

void TPageHorsPeriodes::Supprimer(uint32_t periode) {
    // Positioning comes first because the tests on protection and use, like the deletion itself,
    // concern the current record.
    if (!T_PeriodesNotation() || !periode || !StockageAllerAuRecord(T_PeriodesNotation(), periode)) return;
    if (EstPeriodeProtegee()) {
        Informer(TraduireCle("EcnParametrePeriodeDefaut"));
        return;
    }
    // A period in use is only reported: the confirmation is not even asked.
    if (EstPeriodeUtilisee()) {
        Informer(TraduireCle("EcnParametrePeriodeUtilisee"));
    } else if (AfficherMessage(true, TraduireCle("EcnParametreConfirmerSuppressionPeriode"), "", gmConfirmation, mbOui | mbNon) == vcl::mrYes &&
               StockageAllerAuRecord(T_PeriodesNotation(), periode)) {
        // The table was positioned again after the confirmation, because the deletion acts on the
        // current record and other code may have moved it while the message was open.
        SupprimerPeriode();
        ListePeriodes->ViderSelection();
        ActualiserListePeriodes();
        // le choix ne doit plus proposer la période effacée
        ActualiserChoixPeriode();
    }
    ActualiserVueCourante(false, 1);
}

void TPageHorsPeriodes::SaisirNom(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    // False until an entry is accepted: every early return therefore ends the entry instead of
    // letting a creation go on to the next column.
    continuer = false;
    if (!T_PeriodesNotation()) return;
    const bool creation = liste->EtatSaisie & esCreation;
    std::string texte;
    if (!creation) {
        if (!AllerALaLigne(row)) return;
        // A protected period keeps its name: the cell does not open.
        if (EstPeriodeProtegee()) return;
        texte = PeriodeCourante().Nom.Texte();
    }
    const bool valide = SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, kLongueurNomPeriodesNotation, !creation, false, nullptr, touche,
                                               texte);
    if (valide) {
        // Cleaning comes before the checks, so that a name made of spaces counts as empty and the
        // duplicate search sees the text that would be stored.
        texte = Nettoyer(texte);
        if (texte.empty()) {
            RefuserPeriodesNotation(TraduireCle("EcnParametreLibellePeriodeVide"));
        } else if (creation) {
            // Checked at this first step, so that the user does not choose dates and levels for a
            // name that is already taken.
            if (ExistePeriodeNommee(texte)) {
                RefuserPeriodesNotation(TraduireCle("EcnParametreLibelleDejaDansListe"));
            } else {
                // Only the draft receives the name; the record is created when the levels are
                // confirmed.
                enCreation_.Nom.Affecter(texte);
                enCreation_.Genre = 0;
                continuer = true;
                touche = tvRetour;
            }
        } else if (AllerALaLigne(row) && texte != PeriodeCourante().Nom.Texte()) {
            const uint32_t periode = StockageNumeroRecordCourant(T_PeriodesNotation());
            const int avant = PositionPeriodeLibre(periode);
            if (!ModifierNomPeriode(texte)) {
                RefuserPeriodesNotation(TraduireCle("EcnParametreLibelleDejaDansListe"));
            } else {
                FichierBaseDonnees.MarquerBaseModifiee();
                const int apres = PositionPeriodeLibre(periode);
                // la sélection suit la période là où l'ordre des noms l'a mise
                if (apres != avant && apres >= 0) {
                    liste->ViderSelection();
                    liste->SelectionnerLigne(apres + 1);
                }
                ActualiserListePeriodes();
            }
        }
    }
    // The draft is cleared only when the entry stops here; a creation that goes on still needs the
    // name in the following columns.
    if (!continuer) {
        ActualiserChoixPeriode();
        EffacerPeriodeEnCreation();
    }
    liste->Invalidate();
}

void TPageHorsPeriodes::SaisirDebut(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (!T_PeriodesNotation()) return;
    const bool creation = liste->EtatSaisie & esCreation;
    double propose = enCreation_.DateDebut;
    if (!creation) {
        if (!AllerALaLigne(row)) return;
        // The dates of a standard period cannot be changed from this list; the user is told so and
        // the chooser does not open.
        if (EstPeriodeStandard()) {
            Informer(TraduireCle("EcnParametreLibellePeriodeDefaut"));
            return;
        }
        propose = PeriodeCourante().DateDebut;
    }
    const double premiere = PremiereDate(), derniere = DerniereDate();
    // A period without a start date is offered the first day of the year.
    if (propose <= 0) propose = premiere;
    double date = propose;
    // Giving up the chooser leaves the record and the draft as they were.
    if (!ChoisirDate(TraduireCle("EcnParametreAnneeScolaireDu"), PointCellule(liste, col, row), date, premiere, derniere, 0)) return;
    // The result is reduced to a whole day within the year, so that the comparison with the stored
    // date is not upset by a fraction.
    date = std::clamp(std::trunc(date), std::trunc(premiere), std::trunc(derniere));
    if (creation) {
        enCreation_.DateDebut = date;
        continuer = true;
        touche = tvRetour;
        liste->Invalidate();
        return;
    }
    // The row is looked up again because the current record may have moved while the chooser was
    // open.
    if (!AllerALaLigne(row)) return;
    Periode r = PeriodeCourante();
    if (date == r.DateDebut) return;
    // A start later than the existing end takes the end along, in a single write: for a period
    // from 10 to 20, a start of 25 gives 25 to 25. An end of 0 means no date and stays so.
    if (r.DateFin > 0 && r.DateFin < date) {
        r.DateDebut = r.DateFin = date;
        ModifierPeriode(r);
    } else {
        ModifierDateDebutPeriode(date);
    }
    ActualiserChoixPeriode();
    liste->Invalidate();
}

void TPageHorsPeriodes::SaisirFin(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (!T_PeriodesNotation()) return;
    const bool creation = liste->EtatSaisie & esCreation;
    double debut = enCreation_.DateDebut, fin = enCreation_.DateFin;
    if (!creation) {
        if (!AllerALaLigne(row)) return;
        if (EstPeriodeStandard()) {
            Informer(TraduireCle("EcnParametreLibellePeriodeDefaut"));
            return;
        }
        debut = PeriodeCourante().DateDebut;
        fin = PeriodeCourante().DateFin;
    }
    const double derniere = DerniereDate();
    // The start of the period is the earliest date passed to the chooser; without a start, the
    // first day of the year takes its place. It is also the date proposed when no end is set yet.
    const double borne = debut > 0 ? debut : PremiereDate();
    double date = fin > 0 ? fin : borne;
    if (!ChoisirDate(TraduireCle("EcnParametreAnneeScolaireAu"), PointCellule(liste, col, row), date, borne, derniere, 0)) return;
    date = std::min(std::trunc(date), std::trunc(derniere));
    if (creation) {
        // As with the start, a creation keeps the date in the draft and goes on to the next column
        // as if Enter had been pressed.
        enCreation_.DateFin = date;
        continuer = true;
        touche = tvRetour;
        liste->Invalidate();
        return;
    }
    if (!AllerALaLigne(row)) return;
    // Choosing the same day again writes nothing and does not refresh the period chooser.
    if (date != PeriodeCourante().DateFin) {
        ModifierDateFinPeriode(date);
        ActualiserChoixPeriode();
    }
    liste->Invalidate();
}

void TPageHorsPeriodes::SaisirNiveaux(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    (void)touche;
    if (!T_PeriodesNotation()) return;
    const bool creation = liste->EtatSaisie & esCreation;
    uint32_t periode = 0;
    // Stays empty during a creation, so that each ticked level then counts as new and gets its
    // link.
    std::vector<uint32_t> avant;
    if (!creation) {
        if (!AllerALaLigne(row)) return;
        periode = StockageNumeroRecordCourant(T_PeriodesNotation());
        avant = NotesEcrans.NiveauxPeriode(periode);
    }
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    // The levels already linked go into the set that fills the list, so that they can be shown
    // ticked.
    for (const uint32_t n : avant) LongSetAjouter(n, ensemble);
    CreerTableListeSelection();
    RemplirListeSelectionNiveaux(ensemble, true);
    const vcl::TPoint p = PointCellule(liste, col, row);
    // If the choice is cancelled, nothing is written; for a creation, the draft is dropped below
    // and the period is never created.
    if (CocherNiveauxPeriode(p.X, p.Y, 0)) {
        RecupererCochesListeSelection(ensemble);
        // An existing period counts as created from the start; a new one only once CreerPeriode
        // has succeeded, so no link is written for a period that does not exist.
        bool creee = !creation;
        if (creation) {
            creee = CreerPeriode(enCreation_.Nom.Texte(), MotGenre(0, 0), true);
            if (!creee) {
                RefuserPeriodesNotation(TraduireCle("EcnParametreAnneeScolaireCreationPeriodeImpossible"));
            } else {
                periode = StockageNumeroRecordCourant(T_PeriodesNotation());
                // The record is first created with its name; the dates follow in a second write,
                // only if at least one was chosen.
                if (enCreation_.DateDebut > 0 || enCreation_.DateFin > 0) {
                    Periode r = PeriodeCourante();
                    r.DateDebut = enCreation_.DateDebut;
                    r.DateFin = enCreation_.DateFin;
                    ModifierPeriode(r);
                }
            }
        }
        if (creee) {
            // The set is read from 1 to Nombre. Only differences are written: going from levels A
            // and B to B and C creates the link with C, removes the one with A unless it is
            // protected, and leaves B alone.
            for (uint32_t i = 1; i <= ensemble.Nombre; ++i) {
                const uint32_t n = ensemble[i];
                if (std::find(avant.begin(), avant.end(), n) == avant.end()) NotesEcrans.CreerRelationPeriodeNiveau(periode, n);
            }
            for (const uint32_t n : avant) {
                uint32_t position;
                if (LongSetChercher(n, ensemble, position)) continue;
                // les liens des brevets et bacs blancs restent
                if (NotesEcrans.RelationPeriodeNiveauProtegee(periode, n)) continue;
                NotesEcrans.SupprimerRelationPeriodeNiveau(periode, n);
            }
            ActualiserListePeriodes();
            ActualiserChoixPeriode();
        }
    }
    // The selection table and the set are released after a confirmation, a cancellation or a
    // failed creation alike.
    LibererTableListeSelection();
    LongSetLiberer(ensemble);
    EffacerPeriodeEnCreation();
    liste->Invalidate();
}

// Either page may be absent. Typing in progress is settled on the official page, then the draft is
// dropped on the custom one.
void FermerPeriodesNotation(TPagePeriodesNotation* officielles, TPageHorsPeriodes* personnalisees) {
    if (officielles) officielles->Terminer();
    if (personnalisees) personnalisees->Terminer();
}

} // namespace tvl
