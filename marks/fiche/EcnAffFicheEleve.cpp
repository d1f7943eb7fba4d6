/*
 * Shows one pupil's appraisals by period, absences and guardians in a tabbed sheet, and writes
 * appraisals back to the database. ActualiserFicheEleve drives it: it stores pupil and class,
 * rebuilds the shared IndexAppreciations and AbsencesVS, then refreshes the tabs, whose cells read
 * those structures again at each paint. An edit locates its record through the table cursors,
 * saves it and calls ActualiserFicheEleve again. HoteFiche supplies the service and the display
 * modes, so it must be filled in before a refresh or an entry. Sizing is separate from content:
 * DisposerAppreciations runs after a refresh and at each resize.
 */
#include "marks/fiche/EcnAffFicheEleve.h"

#include <QGridLayout>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QTabBar>
#include <QTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "controls/LiensCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "platform/vcl/Graphics.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "marks/fiche/ChiffresAbsencesEleve.h"
#include "marks/fiche/IndexAppreciationsEleve.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "marks/fiche/TvlAffBilanAnnuel.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/EtatBase.h"
#include "tables/notes/ModeleBulletinPeriode.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/services/ServicesParcours.h"
#include "controls/NotesPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace tvl {

// The context the sheet works in. The entry rights, the record searches and the refresh all read
// it; a Service of 0 or the all-services mode closes the entry of period appraisals.
HoteFicheEleve HoteFiche;
// Kept outside the form because the tab bar filter and the fold button share it. The screen's
// creation hook sets it back to true, so a folded state does not carry over to a new form.
bool FicheEleveDeployee = true;
// Index of the tab last shown. It outlives the form, so a form created later opens on the same
// tab, provided that tab is visible.
int OngletFicheEleveMemorise = 0;

// The strip of period captions, written upwards beside each list.
class TPeriodesVerticales : public QWidget {
public:
    using QWidget::QWidget;
    // Filled in two stages: ActualiserAppreciations gives the text with a zero position, then
    // DisposerAppreciations sets the top and height, in pixels, of the row the caption stands
    // beside.
    struct Libelle {
        QString texte;
        int haut = 0, hauteur = 0;
    };
    std::vector<Libelle> Libelles;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QFont f("Arial");
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        for (const Libelle& l : Libelles) {
            // Each caption moves and turns the axes for itself. Without the save and restore, the
            // second caption would start from the first one's rotated origin.
            p.save();
            p.translate(width() / 2 + 4, l.haut + l.hauteur * 2 / 3);
            p.rotate(-90);
            p.drawText(QRect(-l.hauteur * 2 / 3, -8, l.hauteur, 16), Qt::AlignCenter, l.texte);
            p.restore();
        }
    }
};

namespace {

// A panel that tells its owner when the tab gives it a new size.
class TPanneauSuivi : public QWidget {
public:
    using QWidget::QWidget;
    // Empty until the owner sets it, hence the test before the call. The owner must outlive the
    // panel or clear it, since the function holds a pointer to the form.
    std::function<void()> SurRedimensionnement;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (SurRedimensionnement) SurRedimensionnement();
    }
};

// Meaningful only while the flag below is true. Read it through FicheAffFicheEleve(), which checks
// the flag; ecranFicheEleve receives the addresses of both.
TFicheAffFicheEleve* FicheEcnAffFicheEleve = nullptr;
bool ExisteEcnAffFicheEleve = false;

// Background of the cells that cannot be typed in, as against white for those that can. The three
// bytes are equal, so the colour's byte order does not matter.
constexpr vcl::TColor kGrisClairEcnAffFicheEleve = 0xE2E2E2;
// Pixels: the height of a list's title row and the width of the evolution column.
// DisposerAppreciations subtracts both before it shares out the remaining room.
constexpr int kHauteurTitreEcnAffFicheEleve = 14, kLargeurEvolution = 30;

bool Consultation() { return AdministrationEcrans.AccesConsultation(); }

uint32_t NumeroBulletinPeriode(uint32_t classe, uint32_t periode) { return RecupererBulletinPeriodeDeClasse(classe, periode); }

// The appraisals' finder stops at the nearest key: only an exact one counts.
bool TrouverAppreciationFiche(int32_t genre, uint32_t eleve, uint32_t classe, uint32_t periode) {
    // The service is part of the key but comes from the services cursor, so callers must place
    // that cursor first. On success the appraisals cursor is on the record found, and the callers
    // read, change or delete that current record.
    const uint32_t service = NumeroCourant(UniteServices());
    if (!AppreciationTrouverServiceCourant(genre, eleve, classe, periode)) return false;
    const Appreciation& a = AppreciationCourante();
    return a.Supprime == 0 && a.Service == service && a.Eleve == eleve && a.Genre == genre && a.Classe == classe &&
           a.Periode == periode;
}

// Masking needs the index to ask for it and the connected teacher to be neither of the two the
// index names. One match is enough to show the text.
bool TexteMasque() {
    return IndexAppreciations.Masquer && ProfesseurConnecte != IndexAppreciations.Professeur &&
           ProfesseurConnecte != IndexAppreciations.AutreProfesseur;
}

// The index holds record numbers, not texts: each call reads the record again. A period and column
// without an entry give an empty text, so an unwritten appraisal simply paints as a blank cell.
std::string TexteAppreciationIndex(uint32_t periode, uint8_t colonne) {
    const ElementIndexAppreciations* e = TrouverElementIndexAppreciations(periode, colonne);
    if (!e) return {};
    std::string t;
    if (colonne == kColonneAnnuelle) {
        if (const auto lu = LireEnregistrement<AppreciationAnnuelle>(e->Appreciation)) t = lu->Texte.Texte();
        // One star per character, so the length still shows: a text of 12 characters becomes 12
        // stars.
        if (TexteMasque()) t.assign(t.size(), '*');
        return t;
    }
    SurEnregistrement(UniteAppreciations(), e->Appreciation, [&] {
        // An evolution record carries the code of its sign in the text's length field, with no
        // characters behind it. Reading it as an ordinary text would take that code for a length.
        if (colonne == kColonneEvolution) EvolutionEnTexte(AppreciationCourante().Texte.Longueur, t);
        else AppreciationTexteCourant(TexteMasque(), t);
    });
    return t;
}

// Brush and font are set in full at each call because the canvas keeps what the previous cell
// left. DT_NOPREFIX makes an ampersand in a text print as it is instead of underlining the next
// letter.
void CelluleEcnAffFicheEleve(vcl::TCanvas& c, const vcl::TRect& r, const std::string& t, vcl::TColor fond, bool gras, uint32_t format) {
    c.Brush.Color = fond;
    c.FillRect(r);
    c.Font.SetColor(vcl::clBlack);
    c.Font.SetStyle(gras ? vcl::fsBold : 0);
    DessinerTexteCellule(c, r, 3, 0, t, format | vcl::DT_NOPREFIX);
}

// The text a ready-made appraisal of the assistant leaves under the generic appraisals' cursor.
std::string TexteAssistantFiche() {
    // With no table or no current record the result is empty, and EditerBloc takes an accepted
    // empty text as a request to delete the appraisal.
    if (!UniteAppreciationsGeneriques().Table() || NumeroCourant(UniteAppreciationsGeneriques()) == 0) return "";
    return AppreciationGeneriqueCourante().Texte.Texte();
}

// The evolution's pick list under the cell: "+", "=", "-" or none; false when nothing was chosen.
bool ChoisirEvolutionFiche(TVyxStringList* liste, int col, int row, std::string& choix) {
    QMenu menu(liste->Controle());
    menu.setObjectName("ChoixEvolution");
    // The fourth entry is blank on purpose: choosing it returns true with an empty choice, which
    // removes the sign, while closing the menu returns false and changes nothing.
    for (const char* t : {"+", "=", "-", ""}) menu.addAction(QString::fromUtf8(t))->setData(QString::fromUtf8(t));
    const vcl::TRect r = liste->CalculerRectangleCellule(col, row);
    QAction* a = menu.exec(liste->Controle()->mapToGlobal(QPoint(r.Left, r.Bottom)));
    if (!a) return false;
    choix = a->data().toString().toStdString();
    return true;
}

// Number 0 means no reference and gives an empty text. The reader runs with the unit's cursor on
// the wanted record, so it can use the unit's current-record function.
std::string LibelleDeFiche(TUniteTable& unite, uint32_t numero, const std::function<std::string()>& lire) {
    std::string t;
    if (numero) SurEnregistrement(unite, numero, [&] { t = lire(); });
    return t;
}

// One decimal is kept even for whole numbers, so 3 shows as "3.0" and 2.5 as "2.5", and the
// right-aligned figures line up.
std::string ChiffreEcnAffFicheEleve(float v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.1f", double(v));
    return t;
}

} // namespace

// Depends on the user's rights alone, not on the service. EditerAnnuelle therefore checks for
// itself that there is a service and that the annual list is shown.
bool FicheElevePeutSaisirAnnuelle() { return AdministrationEcrans.AutoriseSaisieAppreciationAnnuelle() && !Consultation(); }

// The more blocks share the row, the shorter each text may be: three blocks allow 180 characters,
// two allow 210, and one or none 255.
int LongueurMaxAppreciationBlocs(int blocs) { return blocs == 3 ? 180 : blocs == 2 ? 210 : 255; }

// Tells whether the shown service accepts appraisals from this user. It does not look at the
// read-only access, so callers that let the user type also test Consultation().
bool FicheElevePeutSaisirAppreciations() {
    if (HoteFiche.Service == 0 || HoteFiche.ModeTousServices) return false;
    if (!EnregistrementExiste(UniteServices(), HoteFiche.Service)) return false;
    // The checks below move the services cursor up to three times after placing it; this keeps the
    // caller's position from being lost.
    TPositionSauvee position(UniteServices().Table());
    StockageAllerAuRecord(UniteServices().Table(), HoteFiche.Service);
    // The kind of service is noted before the cursor moves, since the final decision needs the
    // starting service. A sub-service climbs to its class service and, if that has neither class
    // nor group, to its parent; an attached service then goes on to the one it is attached to.
    const bool sousService = ServiceCourant().Principal == 0;
    if (sousService) {
        ServiceAllerAuServiceDeClasse();
        if (ServiceCourant().Classe == 0 && ServiceCourant().Groupe == 0) ServiceAllerAuPere();
    }
    const bool rattache = ServiceCourant().Rattachement != 0;
    if (rattache) ServiceAllerAuRattachement();
    const Service& s = ServiceCourant();
    // Read on the service reached by the climb, not on the starting one. Both settings must be on:
    // the sub-services shown and their appraisals entered separately.
    const bool parSousService = s.AfficherSousServices != 0 && s.SaisieAppreciationSousServices != 0;
    if (!AdministrationEcrans.AutoriseSaisieAppreciationService()) return false;
    // A main service that is attached to nothing needs the user's right only. A sub-service or an
    // attached one also needs the two settings just read.
    if (!sousService && !rattache) return true;
    return parSousService;
}

// Builds the widgets once. The period lists get no columns here, since these depend on the class
// and are rebuilt by ActualiserAppreciations at each refresh.
TFicheAffFicheEleve::TFicheAffFicheEleve() {
    setObjectName("FicheAffFicheEleve");
    OngletFicheEleve = vcl::Child<QTabWidget>(this, "OngletFicheEleve");
    auto onglet = [this](const char* nom, const char* cle) {
        auto* w = new QWidget;
        w->setObjectName(nom);
        OngletFicheEleve->addTab(w, vcl::AnsiToQString(TraduireCle(cle)));
        return w;
    };
    // The order of these four calls fixes the tab indexes 0 to 3, which the visibility calls and
    // the remembered tab rely on.
    TabAppreciations = onglet("TabAppreciations", "EcnAffFicheEleveAppreciations");
    TabAbsencesRetards = onglet("TabAbsencesRetards", "EcnAffFicheEleveAbsencesRetards");
    TabOrientations = onglet("TabOrientations", "EcnAffFicheEleveOrientations");
    TabResponsables = onglet("TabResponsables", "EcnAffFicheEleveResponsables");

    PanelBtnDeploiement = vcl::Child<QWidget>(this, "PanelBtnDeploiement");
    BtnDeploiement = vcl::Child<QToolButton>(PanelBtnDeploiement, "BtnDeploiement").Bounds(0, 0, 22, 20);
    PanelBtnDeploiement->resize(22, 20);
    QObject::connect(BtnDeploiement, &QToolButton::clicked, this, [this] { BtnDeploiementClick(); });

    // The tab's layout gives this panel its size, which can happen without the form itself being
    // resized, so the panel has to report its own changes for the lists to be placed again.
    auto* panneau = new TPanneauSuivi(TabAppreciations);
    PanelAppreciations = panneau;
    PanelAppreciations->setObjectName("PanelAppreciations");
    auto* remplir = new QVBoxLayout(TabAppreciations);
    remplir->setContentsMargins(0, 0, 0, 0);
    remplir->addWidget(PanelAppreciations);
    panneau->SurRedimensionnement = [this] { DisposerAppreciations(); };
    PanelRotatedLabel = vcl::Child<TPeriodesVerticales>(PanelAppreciations, "PanelRotatedLabel");
    PanelListesAppreciations = vcl::Child<QWidget>(PanelAppreciations, "PanelListesAppreciations");
    // Lists are numbered from 1 like the periods, but stored from 0: list t is at index t - 1
    // throughout.
    for (int t = 1; t <= 3; ++t) {
        auto* l = new TVyxStringList(PanelListesAppreciations);
        l->setObjectName(QString("ListeAppreciation%1").arg(t));
        l->SetVyxOptions(TVyxOptions(AvecMultiSelec | AvecModification));
        l->SetScrollBars(TScrollStyle::ssNone);
        // Nothing to select in these lists: a selection is cleared at once.
        l->SurSelection = [l](vcl::TObject*) { l->ViderSelection(); };
        l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
        ListesAppreciation[size_t(t - 1)] = l;
    }

    ListeAppreciationAnnuelle = vcl::Child<TVyxStringList>(PanelListesAppreciations, "ListeAppreciationAnnuelle");
    ListeAppreciationAnnuelle->SetVyxOptions(TVyxOptions(AvecMultiSelec | AvecModification));
    ListeAppreciationAnnuelle->SetScrollBars(TScrollStyle::ssNone);
    ListeAppreciationAnnuelle->SurSelection = [this](vcl::TObject*) { ListeAppreciationAnnuelle->ViderSelection(); };
    ListeAppreciationAnnuelle->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    ListeAppreciationAnnuelle->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    // This column never depends on the class, so unlike those of the period lists it is made once.
    // The painter asks for the entry right each time, so a repaint is enough to switch the cell
    // between white and grey.
    ListeAppreciationAnnuelle->AjouterColonne(
        "1", 200, nullptr, nullptr,
        [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            CelluleEcnAffFicheEleve(liste->Canvas(), r, "", FicheElevePeutSaisirAnnuelle() ? vcl::clWhite : kGrisClairEcnAffFicheEleve, false, 0);
            vcl::TRect t = r;
            t.Left += 2;
            t.Top += 2;
            liste->Canvas().Font.SetStyle(0);
            DessinerTexteCellule(liste->Canvas(), t, 3, 0, TexteAppreciationIndex(kPeriodeIndexAnnuelle, kColonneAnnuelle),
                                 vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
        },
        [this](TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche, bool& continuer) { EditerAnnuelle(col, row, touche, continuer); },
        "");
    ListeAppreciationAnnuelle->SetFixedRows(0);
    ListeAppreciationAnnuelle->SetFixedCols(0);
    ListeAppreciationAnnuelle->DefinirNombreLignes(1, 0, 0);
    ListeAppreciationAnnuelle->hide();

    ListeAbsencesPeriodes = vcl::Child<TVyxStringList>(TabAbsencesRetards, "ListeAbsencesPeriodes");
    ListeAbsencesPeriodes->SetVyxOptions(SansSelection);
    ListeAbsencesPeriodes->SetScrollBars(TScrollStyle::ssNone);
    ListeAbsencesPeriodes->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    ListeAbsencesPeriodes->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };

    auto* grille = new QGridLayout(TabResponsables);
    const char* titres[] = {"EcnAffFicheElevePremierResponsable", "EcnAffFicheEleveSecondResponsable"};
    // The order matters: ActualiserResponsables fills the values by position, and it hides
    // positions 0 and 2 in a low window. A field added or moved here must be added or moved there
    // too.
    const char* champs[] = {"Civilite", "NomResp", "Prenoms", "Situation", "Categorie"};
    const char* libelles[] = {"", "EcnAffFicheEleveNomResponsable", "EcnAffFicheElevePrenomsResponsable",
                              "EcnAffFicheEleveSituationResponsable", "EcnAffFicheEleveCategorieResponsable"};
    for (int r = 0; r < 2; ++r) {
        auto* p = new QWidget(TabResponsables);
        p->setObjectName(QString("VyxPanelResp%1").arg(r + 1));
        auto* g = new QGridLayout(p);
        g->addWidget(new QLabel(vcl::AnsiToQString(TraduireCle(titres[r])), p), 0, 0, 1, 2);
        for (int k = 0; k < 5; ++k) {
            auto* v = new QLabel(p);
            v->setObjectName(QString("VyxPanel%1%2").arg(champs[k]).arg(r + 1));
            // The civility has no caption key. Its label is still created, empty, so that every
            // field has a label at the same position as its value.
            auto* libelle = new QLabel(*libelles[k] ? vcl::AnsiToQString(TraduireCle(libelles[k])) : QString(), p);
            libelle->setObjectName(QString("Label%1%2").arg(champs[k]).arg(r + 1));
            g->addWidget(libelle, k + 1, 0);
            g->addWidget(v, k + 1, 1);
            ValeursResponsables[size_t(r)][size_t(k)] = v;
            LibellesResponsables[size_t(r)][size_t(k)] = libelle;
        }
        PanelsResponsables[size_t(r)] = p;
        grille->addWidget(p, 0, r);
        grille->setColumnStretch(r, 3);
    }
    auto* charges = vcl::Child<QWidget>(TabResponsables, "VyxPanelEnfantsACharge").Get();
    auto* g = new QGridLayout(charges);
    g->addWidget(new QLabel(vcl::AnsiToQString(TraduireCle("EcnAffFicheEleveChargesFamiliales")), charges), 0, 0, 1, 2);
    // Same order as the three assignments that end ActualiserResponsables, which reach these
    // labels by index.
    const char* noms[] = {"VyxPanelNbACharge", "VyxPanelEnfantsDansSecondDegre", "VyxPanelEnfantsDansEts"};
    const char* textes[] = {"EcnAffFicheEleveEnfantsACharge", "EcnAffFicheEleveEnfantsSecondDegre",
                            "EcnAffFicheEleveEnfantsEtablissement"};
    for (int k = 0; k < 3; ++k) {
        auto* v = new QLabel(charges);
        v->setObjectName(noms[k]);
        g->addWidget(new QLabel(vcl::AnsiToQString(TraduireCle(textes[k])), charges), k + 1, 0);
        g->addWidget(v, k + 1, 1);
        ValeursCharges[size_t(k)] = v;
    }
    grille->addWidget(charges, 0, 2);
    grille->setColumnStretch(2, 2);

    // The guidance tab waits for the guidance entry; in teacher mode the absences and guardians
    // are not the teacher's.
    OngletFicheEleve->setTabVisible(2, false);
    if (ModeEnseignant()) {
        OngletFicheEleve->setTabVisible(1, false);
        OngletFicheEleve->setTabVisible(3, false);
    }
    // Comes after the tabs have been hidden or shown, because the remembered tab may be one this
    // user does not get; the tab widget's own choice then stands.
    if (OngletFicheEleve->isTabVisible(OngletFicheEleveMemorise)) OngletFicheEleve->setCurrentIndex(OngletFicheEleveMemorise);
    // Clicks on the tabs go to the bar, a child widget, and would not reach this form's own mouse
    // handlers.
    OngletFicheEleve->tabBar()->installEventFilter(this);
    // Connected last: adding the first tab already changes the current index, and an earlier
    // connection would overwrite the remembered tab with 0 before it could be used.
    QObject::connect(OngletFicheEleve, &QTabWidget::currentChanged, this, [](int i) {
        if (i >= 0) OngletFicheEleveMemorise = i;
    });
}

// Watches the release and passes the event on to the base class, so the click that unfolds the
// sheet also selects the tab it landed on.
bool TFicheAffFicheEleve::eventFilter(QObject* objet, QEvent* e) {
    // A folded sheet unfolds when its tabs are clicked.
    if (objet == OngletFicheEleve->tabBar() && e->type() == QEvent::MouseButtonRelease && !FicheEleveDeployee) BtnDeploiementClick();
    return QWidget::eventFilter(objet, e);
}

void TFicheAffFicheEleve::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The tabs take the whole area, the fold button included, so DisposerFicheEleve must follow to
    // put the button back in its corner and on top.
    OngletFicheEleve->setGeometry(rect());
    DisposerFicheEleve();
    DisposerAppreciations();
}

// Turns a list number into a period number according to the class's marking kind. Kind 1 uses
// periods 1 to 3; kind 2 starts at 4, so its second list is period 5; any other kind uses the
// single year period whatever the list.
uint32_t TFicheAffFicheEleve::PeriodeListe(int t) const {
    const uint8_t genre = LireGenreNotationClasse(Classe);
    return genre == 1 ? uint32_t(t) : genre == 2 ? uint32_t(t) + 3 : kPeriodeAnnee;
}

std::array<bool, 3> TFicheAffFicheEleve::BlocsListe(int t) const {
    const Bulletin b = BulletinModeleDePeriode(Classe, PeriodeListe(t));
    std::array<bool, 3> blocs{};
    // The stored count is brought within the template's limits before it serves as a loop bound.
    // That limit must not exceed 3, the size of the result; blocks past the count stay hidden.
    const int n = std::clamp(b.NombreRubriquesProfesseurs, 0, kNombreRubriquesProfesseurs);
    for (int k = 0; k < n; ++k) blocs[size_t(k)] = b.Professeurs[k].Affichee != 0;
    return blocs;
}

// Counted on the first list's template only. The result sets the maximum text length used for all
// the periods and for the annual entry.
int TFicheAffFicheEleve::NombreBlocs() const {
    const std::array<bool, 3> b = BlocsListe(1);
    return int(std::count(b.begin(), b.end(), true));
}

void TFicheAffFicheEleve::BtnDeploiementClick() {
    // The flag changes first, as the caption, the tooltip and the host's new layout all follow
    // from the new state.
    FicheEleveDeployee = !FicheEleveDeployee;
    BtnDeploiement->setText(FicheEleveDeployee ? "-" : "+");
    BtnDeploiement->setToolTip(
        vcl::AnsiToQString(TraduireCle(FicheEleveDeployee ? "EcnAffFicheEleveFermerFiche" : "EcnAffFicheEleveOuvrirFiche")));
    DisposerHoteFicheEleve();
}

namespace {

// The appraisal assistant first when it is on, over the cell drawn yellow: a ready-made text is
// taken, validated when the assistant was; asking to type opens the entry in place. False when
// nothing was validated or the sheet went away meanwhile.
bool SaisirAppreciationFiche(TFicheAffFicheEleve* f, TVyxStringList* liste, int emplacement, int col, int row, int longueur,
                             TypeToucheDeValidation& touche, std::string& texte, bool& parAssistant) {
    parAssistant = false;
    if (AdministrationEcrans.EstAssistantAppreciationActif()) {
        // These three fields tell the column painter which cell to draw yellow, so they are set
        // before the cell is invalidated, and cleared before it is invalidated again.
        f->ListeAssistant = liste;
        f->ColonneAssistant = col;
        f->LigneAssistant = row;
        liste->PeindreCelluleEditee = true;
        liste->InvaliderCellule(col, row);
        bool passer = false, accepte = false;
        NotesEcrans.OuvrirAssistantAppreciation(passer, accepte, emplacement, false, 0);
        // The assistant can run long enough for the sheet to be closed. Compare the pointer before
        // touching the form or its list, since both may be gone.
        if (FicheAffFicheEleve() != f) return false;
        f->ListeAssistant = nullptr;
        f->ColonneAssistant = f->LigneAssistant = -1;
        liste->PeindreCelluleEditee = false;
        liste->InvaliderCellule(col, row);
        // When the user did not ask to type, the assistant's answer is final: an accepted text is
        // cut to the allowed length, and a refusal leaves the caller's text alone. Otherwise
        // control falls through to the entry in place.
        if (!passer) {
            parAssistant = true;
            if (accepte) texte = TexteAssistantFiche().substr(0, size_t(longueur));
            return accepte;
        }
    }
    const bool valide =
        SaisirTexteRicheDansCelluleListe(*liste, col, row, longueur, false, true, true, TesterToucheNavigation, touche, texte);
    return valide && FicheAffFicheEleve() == f;
}

// Outside an assistant session the list is null and the position -1, so no cell matches.
bool CelluleAssistant(const TFicheAffFicheEleve* f, const TVyxCustomList* liste, int col, int row) {
    return f->ListeAssistant == liste && f->ColonneAssistant == col && f->LigneAssistant == row;
}

} // namespace

void TFicheAffFicheEleve::EditerBloc(int t, int bloc, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    // Set at once so that each early exit below keeps the entry from moving on to another cell.
    continuer = false;
    const uint32_t periode = PeriodeListe(t);
    TVyxStringList* liste = ListesAppreciation[size_t(t - 1)];
    if (!FicheElevePeutSaisirAppreciations() || Consultation()) return;
    if (TesterClotureAppreciationsPeriodeClasse(periode, Classe)) {
        AfficherMessage(true, TraduireCle("EcnAffAppreciationBulletinSaisieImpossiblePeriodeCloturee"), "", gmSimple, mbOK);
        return;
    }
    const int longueur = LongueurMaxAppreciationBlocs(NombreBlocs());
    // Copied before the entry opens, so that the text is saved for, and the sheet refreshed on,
    // the pupil and class it was begun with.
    const uint32_t eleve = Eleve, classe = Classe;
    std::string texte;
    bool existe = false;
    {
        // The inner block gives the cursors back before the entry opens; they are placed again for
        // saving rather than held while the user types.
        TPositionSauvee services(UniteServices().Table()), appreciations(UniteAppreciations().Table());
        StockageAllerAuRecord(UniteServices().Table(), HoteFiche.Service);
        existe = TrouverAppreciationFiche(bloc, eleve, classe, periode);
        if (existe) AppreciationTexteCourant(false, texte);
    }
    // A stored text longer than today's limit is cut before it is edited: with three blocks, one
    // of 240 characters opens with its first 180.
    texte = texte.substr(0, size_t(longueur));
    bool parAssistant = false;
    if (!SaisirAppreciationFiche(this, liste, bloc, col, row, longueur, touche, texte, parAssistant)) return;
    // After a text from the assistant the entry goes on to the next cell; after typing it does so
    // unless the way it ended carries the exit flag.
    continuer = parAssistant || !(FinSaisie & fsSortie);
    TPositionSauvee services(UniteServices().Table()), appreciations(UniteAppreciations().Table());
    StockageAllerAuRecord(UniteServices().Table(), HoteFiche.Service);
    // Searched again because the first search's cursor position was given up and the record may
    // have come or gone during the entry.
    existe = TrouverAppreciationFiche(bloc, eleve, classe, periode);
    // No record and a text creates one; a record and a text changes it; a record and no text
    // deletes it, unless it may not be deleted. Nothing on either side changes no record. If the
    // creation fails, the key is cancelled so the user is not carried to another cell.
    if (!existe && !texte.empty()) {
        if (!CreerAppreciation(eleve, classe, HoteFiche.Service, bloc, periode, texte.substr(0, size_t(longueur)))) {
            touche = tvAucune;
            continuer = false;
        }
    } else if (existe) {
        if (!texte.empty()) ModifierIntituleAppreciation(texte.substr(0, size_t(longueur)));
        else if (!AppreciationNonSupprimable()) SupprimerAppreciation();
    }
    // The hook is optional, and calling an empty std::function would throw.
    if (FichierBaseDonnees.MarquerBaseModifiee) FichierBaseDonnees.MarquerBaseModifiee();
    ActualiserFicheEleve(eleve, classe);
}

void TFicheAffFicheEleve::EditerEvolution(int t, int col, int row) {
    const uint32_t periode = PeriodeListe(t);
    TVyxStringList* liste = ListesAppreciation[size_t(t - 1)];
    // Index 0 of EvolutionAffichee is the first period, which takes no sign. The test on t comes
    // first and also covers a call made in spite of the column being locked.
    if (t < 2 || !IndexAppreciations.EvolutionAffichee[size_t(t - 1)]) return;
    if (!FicheElevePeutSaisirAppreciations() || Consultation()) return;
    if (TesterClotureAppreciationsPeriodeClasse(periode, Classe)) {
        QApplication::beep();
        AfficherMessage(true, TraduireCle("EcnAffAppreciationBulletinSaisieImpossiblePeriodeCloturee"), "", gmSimple, mbOK);
        return;
    }
    const uint32_t eleve = Eleve, classe = Classe;
    std::string choix;
    // The menu runs its own event loop, so the sheet may have been replaced by the time it
    // returns. The check has to follow the choice and precede any use of the form.
    if (!ChoisirEvolutionFiche(liste, col, row, choix) || FicheAffFicheEleve() != this) return;
    {
        TPositionSauvee services(UniteServices().Table()), appreciations(UniteAppreciations().Table());
        StockageAllerAuRecord(UniteServices().Table(), HoteFiche.Service);
        const uint8_t code = EvolutionDepuisTexte(choix);
        if (TrouverAppreciationFiche(kGenreEvolution, eleve, classe, periode)) {
            // A blank choice deletes the record or, if there is none, does nothing. A new record
            // is created with an empty text and receives its code afterwards, which relies on the
            // creation leaving the cursor on it.
            if (choix.empty()) SupprimerAppreciation();
            else ModifierEvolutionAppreciation(code);
        } else if (!choix.empty() && CreerAppreciation(eleve, classe, HoteFiche.Service, kGenreEvolution, periode, "")) {
            ModifierEvolutionAppreciation(code);
        }
    }
    if (FichierBaseDonnees.MarquerBaseModifiee) FichierBaseDonnees.MarquerBaseModifiee();
    ActualiserFicheEleve(eleve, classe);
}

void TFicheAffFicheEleve::EditerAnnuelle(int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (!AnnuelleAffichee || !FicheElevePeutSaisirAnnuelle() || !HoteFiche.Service) return;
    const uint32_t eleve = Eleve, classe = Classe, service = HoteFiche.Service;
    // The annual appraisal is filed under the level and a subject key derived from the class and
    // service, not under the class and a period, so its searches take these two values.
    const uint32_t niveau = NiveauAppreciationAnnuelle(classe), meta = MetaMatiereAppreciationAnnuelle(service);
    const int longueur = LongueurMaxAppreciationBlocs(NombreBlocs());
    std::string texte;
    {
        TPositionSauvee annuelles(UniteAppreciationsAnnuelles().Table());
        if (TrouverAppreciationAnnuelle(eleve, niveau, meta, service)) texte = AppreciationAnnuelleCourante().Texte.Texte().substr(0, 150);
    }
    if (!SaisirTexteRicheDansCelluleListe(*ListeAppreciationAnnuelle, col, row, longueur, false, true, true, TesterToucheNavigation,
                                          touche, texte) ||
        FicheAffFicheEleve() != this)
        return;
    continuer = !(FinSaisie & fsSortie);
    {
        TPositionSauvee annuelles(UniteAppreciationsAnnuelles().Table());
        // Same cases as for a period block, except that an empty text deletes the record without
        // asking whether it may be deleted. A failed creation cancels the key and stops the move
        // to the next cell.
        if (TrouverAppreciationAnnuelle(eleve, niveau, meta, service)) {
            if (!texte.empty()) AppreciationAnnuelleModifierTexte(texte.substr(0, 150));
            else AppreciationAnnuelleSupprimer();
        } else if (!texte.empty() && !AppreciationsAnnuellesCreer(eleve, meta, niveau, service, texte.substr(0, 150))) {
            touche = tvAucune;
            continuer = false;
        }
    }
    if (FichierBaseDonnees.MarquerBaseModifiee) FichierBaseDonnees.MarquerBaseModifiee();
    ActualiserFicheEleve(eleve, classe);
}

// Rebuilds the columns from scratch, because titles, visible blocks and rights all depend on the
// class and service. The lists are placed last, once titles, captions and the annual list's
// visibility are known.
void TFicheAffFicheEleve::ActualiserAppreciations() {
    const std::array<bool, 3> premiers = BlocsListe(1);
    const bool avecBlocs = premiers[0] || premiers[1] || premiers[2];
    // The first period's template decides for the whole tab: if it shows no block, the tab is
    // hidden.
    OngletFicheEleve->setTabVisible(0, avecBlocs);
    MemeMaquetteToutesPeriodes = true;
    // When all the periods share one template, only the first list carries titles; a single
    // difference gives every list its own title row.
    for (int t = 2; t <= NombrePeriodes; ++t)
        if (NumeroBulletinPeriode(Classe, PeriodeListe(t)) != NumeroBulletinPeriode(Classe, PeriodeListe(1)))
            MemeMaquetteToutesPeriodes = false;
    // Decided for all lists together: if either later period wants the sign, every list shows the
    // column, the first included, so that the blocks stay aligned from one period to the next.
    const bool evolution = IndexAppreciations.EvolutionAffichee[1] || IndexAppreciations.EvolutionAffichee[2];
    const bool saisie = FicheElevePeutSaisirAppreciations();
    for (int t = 1; t <= 3; ++t) {
        TVyxStringList* l = ListesAppreciation[size_t(t - 1)];
        // Done before the test on the number of periods, so a list that drops out, such as the
        // third when a class has two periods, keeps no painters bound to the previous class.
        l->SupprimerColonnes();
        if (t > NombrePeriodes) {
            l->hide();
            continue;
        }
        const uint32_t periode = PeriodeListe(t);
        const std::array<bool, 3> blocs = BlocsListe(t);
        // Column names are unique across the lists: the first has "0" to "3", the second "0_1" to
        // "3_1", the third "0_2" to "3_2". DisposerAppreciations builds the same names to find
        // them again.
        const std::string suffixe = t == 1 ? "" : "_" + std::to_string(t - 1);
        const bool titre = t == 1 || !MemeMaquetteToutesPeriodes;
        l->SetFixedRows(titre ? 1 : 0);
        // The entry right is taken once per refresh, while the period's closing is tested at each
        // paint. Captured by value because the painters outlive this loop turn.
        const auto fondCellule = [this, periode, saisie] {
            return !saisie || TesterClotureAppreciationsPeriodeClasse(periode, Classe) ? kGrisClairEcnAffFicheEleve : vcl::clWhite;
        };
        l->AjouterColonne(
            "0" + suffixe, kLargeurEvolution,
            [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                CelluleEcnAffFicheEleve(liste->Canvas(), r, TraduireCle("EcnAffAppreciationBulletinEvolution"), liste->FixedColor(), true, vcl::DT_CENTER);
            },
            nullptr,
            [periode, fondCellule](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                CelluleEcnAffFicheEleve(liste->Canvas(), r, TexteAppreciationIndex(periode, kColonneEvolution), fondCellule(), true,
                        vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE);
            },
            [this, t](TVyxCustomList*, int col, int row, TypeToucheDeValidation&, bool& continuer) {
                continuer = false;
                EditerEvolution(t, col, row);
            },
            "");
        for (int k = 1; k <= 3; ++k) {
            const char* cles[] = {"EcnAffAppreciationBulletinAppreciationA", "EcnAffAppreciationBulletinAppreciationB",
                                  "EcnAffAppreciationBulletinAppreciationC"};
            std::string libelle;
            // The label belongs to the template of this period. Without a template record it stays
            // empty, and the title is the translated caption followed by a space.
            SurEnregistrement(UniteBulletins(), NumeroBulletinPeriode(Classe, periode),
                              [&] { BulletinLibelleAppreciationProfesseur(k, libelle); });
            const std::string titreBloc = TraduireCle(cles[k - 1]) + " " + libelle;
            l->AjouterColonne(
                std::to_string(k) + suffixe, 190,
                [titreBloc](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                    CelluleEcnAffFicheEleve(liste->Canvas(), r, titreBloc, liste->FixedColor(), true, vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE);
                },
                nullptr,
                [this, periode, k, fondCellule](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
                    vcl::TRect t = r;
                    t.Left += 2;
                    t.Top += 2;
                    // The background is painted first, with no text, over the full cell; the
                    // appraisal is then wrapped inside a rectangle moved in by two pixels.
                    CelluleEcnAffFicheEleve(liste->Canvas(), r, "", CelluleAssistant(this, liste, col, row) ? vcl::clYellow : fondCellule(), false, 0);
                    liste->Canvas().Font.SetStyle(0);
                    DessinerTexteCellule(liste->Canvas(), t, 3, 0, TexteAppreciationIndex(periode, uint8_t(k)),
                                         vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
                },
                [this, t, k](TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
                    EditerBloc(t, k, col, row, touche, continuer);
                },
                "");
            // All three columns always exist and the unused ones are hidden, so a block keeps its
            // number whichever blocks the template shows.
            l->AfficherColonneNommee(std::to_string(k) + suffixe, blocs[size_t(k - 1)]);
        }
        // The columns exist: none of them is fixed.
        l->SetFixedCols(0);
        l->AfficherColonneNommee("0" + suffixe, evolution);
        // The sign is chosen from the second period on, where the template asks for it.
        l->DefinirColonneNommeeEditable("0" + suffixe, t >= 2 && IndexAppreciations.EvolutionAffichee[size_t(t - 1)] != 0);
        l->DefinirNombreLignes(1, 0, 0);
        // The read-only access is added here because the entry right does not include it. The
        // forbidden cursor tells the user before any click.
        l->Client()->setCursor(saisie && !Consultation() ? Qt::ArrowCursor : Qt::ForbiddenCursor);
        l->show();
    }
    std::vector<TPeriodesVerticales::Libelle> libelles;
    const uint8_t genre = LireGenreNotationClasse(Classe);
    for (int t = 1; t <= NombrePeriodes; ++t) {
        const char* cle = genre == 1 ? (t == 1 ? "EcnAffFicheEleveTr1" : t == 2 ? "EcnAffFicheEleveTr2" : "EcnAffFicheEleveTr3")
                          : genre == 2 ? (t == 1 ? "EcnAffFicheEleveSem1" : "EcnAffFicheEleveSem2")
                                       : "EcnAffFicheEleveAn";
        libelles.push_back({vcl::AnsiToQString(TraduireCle(cle)), 0, 0});
    }
    // The annual appraisal beside the periods: on the results view, for a main service.
    bool principal = false;
    // Stays false when there is no service record to read, which keeps the annual list hidden.
    SurEnregistrement(UniteServices(), HoteFiche.Service, [&] { principal = ServiceCourant().Principal != 0; });
    AnnuelleAffichee = HoteFiche.ResultatsOuverts && !HoteFiche.ModeTousServices && principal;
    ListeAppreciationAnnuelle->setVisible(AnnuelleAffichee);
    if (AnnuelleAffichee) {
        libelles.push_back({vcl::AnsiToQString(TraduireCle("EcnAffFicheEleveAnCourt")), 0, 0});
        ListeAppreciationAnnuelle->DefinirColonneNommeeEditable("1", FicheElevePeutSaisirAnnuelle());
        ListeAppreciationAnnuelle->Invalidate();
    }
    // One caption per period, then the annual one if it is shown. DisposerAppreciations depends on
    // this order to match captions with rows.
    PanelRotatedLabel->Libelles = std::move(libelles);
    DisposerAppreciations();
}

void TFicheAffFicheEleve::DisposerAppreciations() {
    const int h = PanelAppreciations->height(), w = PanelAppreciations->width();
    PanelRotatedLabel->setGeometry(0, 0, 16, h);
    PanelListesAppreciations->setGeometry(16, 0, std::max(0, w - 16), h);
    const int largeur = PanelListesAppreciations->width();
    // Title rows are counted over the lists because their number varies: one in all when the
    // periods share a template, one per period otherwise.
    int titres = 0;
    for (int t = 1; t <= NombrePeriodes; ++t) titres += ListesAppreciation[size_t(t - 1)]->FixedRows();
    // At least one row is counted, which also keeps the division below from dividing by zero.
    const int n = std::max(1, NombrePeriodes) + (AnnuelleAffichee ? 1 : 0);
    // Titles and two pixels per list come off first. With a height of 300, three periods and one
    // title row, (300 - 14 - 6) / 3 gives rows of 93. Below 16 pixels the rows stop shrinking and
    // the last lists run past the panel.
    const int hauteurLigne = std::max(16, (h - kHauteurTitreEcnAffFicheEleve * titres - 2 * n) / n);
    const bool evolution = IndexAppreciations.EvolutionAffichee[1] || IndexAppreciations.EvolutionAffichee[2];
    int y = 0;
    for (int t = 1; t <= NombrePeriodes; ++t) {
        TVyxStringList* l = ListesAppreciation[size_t(t - 1)];
        const int fixes = l->FixedRows();
        const int hauteur = fixes * kHauteurTitreEcnAffFicheEleve + hauteurLigne + 2;
        l->setGeometry(0, y, largeur, hauteur);
        if (fixes) l->EcrireHauteurLigne(0, kHauteurTitreEcnAffFicheEleve);
        // The text row follows the title row when there is one, so its index equals the number of
        // fixed rows, 0 or 1.
        l->EcrireHauteurLigne(fixes, hauteurLigne);
        const std::string suffixe = t == 1 ? "" : "_" + std::to_string(t - 1);
        int visibles = 0;
        for (int k = 1; k <= 3; ++k) visibles += l->EstColonneNommeeAffichee(std::to_string(k) + suffixe);
        // The visible blocks share what the sign column leaves: a width of 600 with the sign and
        // three blocks gives (600 - 4 - 30) / 3 = 188 each. With no visible block the division is
        // skipped.
        const int reste = largeur - 4 - (evolution ? kLargeurEvolution : 0);
        for (int k = 1; k <= 3; ++k)
            if (visibles) l->EcrireLargeurColonneNommee(std::to_string(k) + suffixe, reste / visibles);
        // A resize can come before the captions have been filled in, so the size is tested. The
        // caption is set against the text row, below the title.
        if (t - 1 < int(PanelRotatedLabel->Libelles.size()))
            PanelRotatedLabel->Libelles[size_t(t - 1)] = {PanelRotatedLabel->Libelles[size_t(t - 1)].texte, y + fixes * kHauteurTitreEcnAffFicheEleve,
                                                          hauteurLigne};
        y += hauteur;
    }
    if (AnnuelleAffichee) {
        ListeAppreciationAnnuelle->setGeometry(0, y, largeur, hauteurLigne + 2);
        ListeAppreciationAnnuelle->EcrireHauteurLigne(0, hauteurLigne);
        // The annual caption comes right after those of the periods, so the number of periods is
        // its index.
        const size_t a = size_t(NombrePeriodes);
        if (a < PanelRotatedLabel->Libelles.size()) PanelRotatedLabel->Libelles[a] = {PanelRotatedLabel->Libelles[a].texte, y, hauteurLigne};
    }
    // The strip may keep the same size while its captions move, in which case setting its geometry
    // would not repaint it.
    PanelRotatedLabel->update();
}

void TFicheAffFicheEleve::ActualiserAbsences() {
    auto* l = ListeAbsencesPeriodes;
    l->SupprimerColonnes();
    // The heading takes two rows: the first holds the group captions, the second splits the
    // absences into total and two kinds.
    l->SetFixedRows(2);
    // Returns a painter bound to its column. "Absences" stands over column 3, the middle of the
    // three it covers; columns 1 and 5 have a caption in the first row only, and cells without a
    // key are painted blank.
    const auto titre = [](int col) {
        return [col](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            const char* cle = nullptr;
            if (col == 1) cle = row == 0 ? "EcnAffAbsenceVSPeriode" : nullptr;
            else if (col == 5) cle = row == 0 ? "EcnAffAbsenceVSRetards" : nullptr;
            else if (row == 0) cle = col == 3 ? "EcnAffAbsenceVSAbsences" : nullptr;
            else cle = col == 2 ? "EcnAffAbsenceVSTotal" : col == 3 ? "EcnAffAbsenceVSRecevables" : "EcnAffAbsenceVSNonRecevables";
            CelluleEcnAffFicheEleve(liste->Canvas(), r, cle ? TraduireCle(cle) : "", liste->FixedColor(), true,
                    vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_WORDBREAK);
        };
    };
    for (int col = 1; col <= 5; ++col)
        l->AjouterColonne(
            std::to_string(col), 125, titre(col), nullptr,
            [col](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                // Row 2 is the first period, under the two heading rows. The figures are read at
                // paint time, so the bounds are tested in case AbsencesVS has been reset to fewer
                // periods since.
                const int p = row - 2;
                if (p < 0 || p >= int(AbsencesVS.NombrePeriodes)) return;
                const TypeAffichageAbsencesVS& a = AbsencesVS.Periodes[size_t(p)];
                const std::string t = col == 1 ? a.Libelle
                                      : col == 2 ? ChiffreEcnAffFicheEleve(a.DemiJournees)
                                      : col == 3 ? ChiffreEcnAffFicheEleve(a.Justifiees)
                                      : col == 4 ? ChiffreEcnAffFicheEleve(a.NonJustifiees)
                                                 : ChiffreEcnAffFicheEleve(a.Retards);
                CelluleEcnAffFicheEleve(liste->Canvas(), r, t, kGrisClairEcnAffFicheEleve, false,
                        (col == 1 ? vcl::DT_LEFT : vcl::DT_RIGHT) | vcl::DT_VCENTER | vcl::DT_SINGLELINE);
            },
            nullptr, "");
    l->SetFixedCols(0);
    l->DefinirNombreLignes(int(AbsencesVS.NombrePeriodes), 0, 0);
    // The height fits the content, as the list has no scroll bar: with three periods and a default
    // row of 20, (3 + 2) * 21 + 8 gives 113 pixels.
    l->setGeometry(8, 8, 670, (AbsencesVS.NombrePeriodes + 2) * (l->DefaultRowHeight() + 1) + 8);
}

void TFicheAffFicheEleve::ActualiserResponsables() {
    // A low window drops the first guardian's civility and first names.
    const bool bas = DispositionFenetrePrincipale && DispositionFenetrePrincipale->ClasseHauteur < 4;
    for (size_t c : {size_t(0), size_t(2)}) {
        ValeursResponsables[0][c]->setVisible(!bas);
        LibellesResponsables[0][c]->setVisible(!bas);
    }
    // Everything is emptied before the early returns below, so a pupil without guardians does not
    // show the previous one's. The second panel is enabled again for the same reason.
    for (auto& r : ValeursResponsables)
        for (QWidget* v : r) static_cast<QLabel*>(v)->clear();
    for (QWidget* v : ValeursCharges) static_cast<QLabel*>(v)->clear();
    PanelsResponsables[1]->setEnabled(true);
    const size_t selection = PersonnesDonnees.SelectionEleves().size();
    // Guardians are shown for a single selected pupil only; with none or several selected the
    // labels stay blank.
    if (selection != 1) return;
    uint32_t numero = 0;
    // If the pupil cannot be read the number stays 0, and the guardians' record is looked up under
    // that.
    if (const auto lu = LireEnregistrement<tvl::Eleve>(Eleve)) numero = lu->Responsables;
    Responsables r{};
    bool trouve = false;
    SurEnregistrement(UniteResponsables(), numero, [&] {
        // Copied out of the cursor, because the lines below go on to read other tables after this
        // callback has ended.
        r = ResponsablesCourant();
        trouve = true;
    });
    if (!trouve) return;
    for (int k = 0; k < 2; ++k) {
        const BlocResponsable& b = r.R[k];
        // A second guardian without a name counts as absent: his panel is greyed and left empty.
        // The first is filled in whatever his name.
        if (k == 1 && b.Nom.Texte().empty()) {
            PanelsResponsables[1]->setEnabled(false);
            continue;
        }
        const std::string textes[] = {
            LibelleDeFiche(UniteCivilites(), b.Civilite, [] { return CiviliteCourante().Libelle.Texte(); }),
            b.Nom.Texte(),
            b.Prenoms.Texte(),
            LibelleDeFiche(UniteSituations(), b.Situation, [] { return SituationCourante().Libelle.Texte(); }),
            LibelleDeFiche(UniteEnumerations(), b.CategorieSociale, [] { return EnumerationCourante().Libelle.Texte(); }),
        };
        for (size_t c = 0; c < 5; ++c) static_cast<QLabel*>(ValeursResponsables[size_t(k)][c])->setText(vcl::AnsiToQString(textes[c]));
    }
    // These counts belong to the guardians' record as a whole, not to either guardian, so they are
    // filled in once after the loop.
    static_cast<QLabel*>(ValeursCharges[0])->setText(QString::number(r.NbEnfantsACharge));
    static_cast<QLabel*>(ValeursCharges[1])->setText(QString::number(r.NbEnfantsSecondDegre));
    static_cast<QLabel*>(ValeursCharges[2])->setText(QString::number(r.NbEnfantsDansEts));
}

// Null when no form exists. Code that has let events run compares the result with the form it
// holds to learn whether it is still there.
TFicheAffFicheEleve* FicheAffFicheEleve() { return ExisteEcnAffFicheEleve ? FicheEcnAffFicheEleve : nullptr; }

// Checks the pupil's written appraisals one by one, period by period, and returns how many were
// changed; 0 also stands for a run that could not start.
int LancerLeCorrecteurFiche() {
    // An entry still open is ended first, so that its text is in the database when the check reads
    // it. A true result stops the run.
    if (TerminerSaisieEnCours(false)) return 0;
    TFicheAffFicheEleve* f = FicheAffFicheEleve();
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    if (!f || !correcteur || !FicheElevePeutSaisirAppreciations() || Consultation()) return 0;
    const int longueur = LongueurMaxAppreciationBlocs(f->NombreBlocs());
    int corrigees = 0;
    bool arret = false;
    // A work area that is never shown: the correction dialogue edits this text, and the result is
    // read back from it.
    QTextEdit zone;
    zone.setObjectName("AddictRichEditCorrecteur");
    {
        TPositionSauvee services(UniteServices().Table()), appreciations(UniteAppreciations().Table());
        StockageAllerAuRecord(UniteServices().Table(), HoteFiche.Service);
        for (int t = 1; t <= f->NombrePeriodes && !arret; ++t) {
            const uint32_t periode = f->PeriodeListe(t);
            // Closed periods are passed over, as they refuse typed changes too.
            if (TesterClotureAppreciationsPeriodeClasse(periode, f->Classe)) continue;
            const std::array<bool, 3> blocs = f->BlocsListe(t);
            for (int k = 1; k <= 3 && !arret; ++k) {
                if (!blocs[size_t(k - 1)] || !TrouverAppreciationFiche(k, f->Eleve, f->Classe, periode)) continue;
                std::string texte;
                AppreciationTexteCourant(false, texte);
                zone.setPlainText(vcl::AnsiToQString(texte));
                // A text without mistakes opens no dialogue, so the user sees only those that need
                // attention.
                if (correcteur->Fautes(zone.toPlainText()).empty()) continue;
                TDialogueCorrection d(&zone, *correcteur, f);
                // Leaving the dialogue ends the whole run, the annual appraisal included, but
                // corrections already made in the current text are still saved below.
                if (d.Suivante() && d.exec() != QDialog::Accepted) arret = true;
                const std::string corrige = win::FromQString(zone.toPlainText());
                // The record is searched again after the dialogue, so the change is made on the
                // right one. Only a text that differs and is saved successfully is counted.
                if (corrige != texte && TrouverAppreciationFiche(k, f->Eleve, f->Classe, periode) &&
                    ModifierIntituleAppreciation(corrige.substr(0, size_t(longueur))))
                    ++corrigees;
            }
        }
    }
    // The annual appraisal last, when its list is shown and the user may write it.
    if (!arret && f->AnnuelleAffichee && FicheElevePeutSaisirAnnuelle()) {
        const uint32_t niveau = NiveauAppreciationAnnuelle(f->Classe), meta = MetaMatiereAppreciationAnnuelle(HoteFiche.Service);
        TPositionSauvee annuelles(UniteAppreciationsAnnuelles().Table());
        if (TrouverAppreciationAnnuelle(f->Eleve, niveau, meta, HoteFiche.Service)) {
            const std::string texte = AppreciationAnnuelleCourante().Texte.Texte();
            zone.setPlainText(vcl::AnsiToQString(texte));
            if (!correcteur->Fautes(zone.toPlainText()).empty()) {
                TDialogueCorrection d(&zone, *correcteur, f);
                if (d.Suivante()) d.exec();
                const std::string corrige = win::FromQString(zone.toPlainText());
                if (corrige != texte && TrouverAppreciationAnnuelle(f->Eleve, niveau, meta, HoteFiche.Service) &&
                    AppreciationAnnuelleModifierTexte(corrige.substr(0, std::min<size_t>(corrige.size(), 150))))
                    ++corrigees;
            }
        }
    }
    if (corrigees && FichierBaseDonnees.MarquerBaseModifiee) FichierBaseDonnees.MarquerBaseModifiee();
    ActualiserFicheEleve(f->Eleve, f->Classe);
    return corrigees;
}

namespace {

// The whole file goes to the host, unfolded; it leaves with no parent.
TEcranAncre<TFicheAffFicheEleve> ecranFicheEleve = [] {
    using F = TFicheAffFicheEleve;
    TEcranAncre<F> e(&FicheEcnAffFicheEleve, &ExisteEcnAffFicheEleve);
    // The screen may be created without a host. The creation hook then leaves the form unparented
    // and hidden, yet able to be refreshed.
    e.HoteFacultatif = true;
    e.SurCreer = [](F& f, QWidget* hote, int32_t) {
        FicheEleveDeployee = true;
        f.BtnDeploiement->setText("-");
        if (hote) {
            f.setParent(hote);
            f.setGeometry(hote->rect());
            f.show();
        }
    };
    // The index is shared rather than owned by the form, so withdrawing the screen has to release
    // it explicitly.
    e.SurRetirer = [](F&) { LibererIndexAppreciationsEleve(); };
    e.SurRendre = [](F& f) {
        f.hide();
        // Qt deletes children with their parent; detaching the form keeps it from being destroyed
        // with the host.
        f.setParent(nullptr);
    };
    return e;
}();

} // namespace

void AfficherFicheEleve(QWidget* hote) { ecranFicheEleve.Afficher(hote); }
void MasquerFicheEleve() { ecranFicheEleve.Retirer(); }

// Safe to call with no form: it does nothing. Pupil or class may be 0, which leaves the sheet open
// with empty lists.
void ActualiserFicheEleve(uint32_t eleve, uint32_t classe) {
    TFicheAffFicheEleve* f = FicheAffFicheEleve();
    if (!f) return;
    f->PanelBtnDeploiement->setVisible(HoteFiche.ModeTousServices);
    f->Classe = classe;
    f->Eleve = eleve;
    // Without a class the kind falls to 3, hence a single period. Kind 1 gives three periods and
    // kind 2 gives two, in step with PeriodeListe.
    const uint8_t genre = classe ? LireGenreNotationClasse(classe) : 3;
    f->NombrePeriodes = genre == 1 ? 3 : genre == 2 ? 2 : 1;
    TPositionSauvee pe(UniteEleves().Table()), pc(UniteClasses().Table());
    // Both cursors must stand on the pupil and the class before the index and the period labels
    // are built.
    const bool eleveTrouve = eleve && StockageAllerAuRecord(UniteEleves().Table(), eleve);
    const bool classeTrouvee = classe && StockageAllerAuRecord(UniteClasses().Table(), classe);
    // Released before the structure is overwritten. Index and absences are then blanked even if
    // nothing is rebuilt, so no cell can show the previous pupil's texts.
    LibererIndexAppreciationsEleve();
    IndexAppreciations = ResultatsIndexAppreciations{};
    AbsencesVS = ChiffresAbsencesVS{};
    if (eleveTrouve && classeTrouvee) {
        ConstruireIndexAppreciationsEleve({true, HoteFiche.Service, eleve});
        DefinirLibellesPeriodesClasse();
    }
    // Printing needs the rebuilt data but not the widgets, so it stops here.
    if (HoteFiche.ImpressionEnCours) return;
    f->ActualiserAppreciations();
    f->ActualiserAbsences();
    f->ActualiserResponsables();
}

void DisposerFicheEleve() {
    TFicheAffFicheEleve* f = FicheAffFicheEleve();
    if (!f) return;
    // Five pixels from the right edge: on a sheet 600 wide the 22-pixel button starts at 573. It
    // is raised because the tabs cover the same area.
    f->PanelBtnDeploiement->move(f->width() - f->PanelBtnDeploiement->width() - 5, 0);
    f->PanelBtnDeploiement->raise();
}

} // namespace tvl
