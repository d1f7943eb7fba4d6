/*
 * Runs the roll-call page of the absence screens, where absences, late arrivals, exclusions and
 * infirmary visits are marked for a lesson or for a class or group on one day. The constructor
 * builds and wires the controls; FormCreate then fills them from the record returned by
 * EtatAppel(), which holds the day, lesson, range and entry mode that the handlers read and
 * change. After a change of choice, AppelActualiserListe rebuilds the rows and what hangs on them:
 * buttons, icons, bounds, titles and the called box. Docking goes through ecranAppel, whose
 * callbacks borrow the absence page's reasons, weeks, mode and button panel and later give them
 * back, so their order matters. InitialiserSaisieAppel registers the page and its command, and
 * FinaliserSaisieAppel takes the screen down before clearing the state.
 */
#include "schoollife/rollcall/SaisieAbsRetParProf.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPainter>
#include <QPalette>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "basefile/EnteteBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/RegistreCoquille.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/followup/EcnListeInfosDiverses.h"
#include "schoollife/rollcall/CurseurDP.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/JourEleve.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl {

using namespace vcl;

namespace {

// The single form, or null. The docking object below keeps the address of this pointer, and the
// destructor clears it only when it still names the form being destroyed.
TFicheSaisieAbsRetParProf* gFiche = nullptr;
// A TColor holds blue in its high byte and red in its low one, so 0xFF6699 reads as blue FF, green
// 66, red 99, the reverse of the usual web order.
constexpr TColor kCouleurTitreAppel = 0xFF6699;  // RGB(153, 102, 255)
constexpr TColor kCouleurAbsenceAppel = 0x66CCFF;  // RGB(255, 204, 102)

std::string CleSaisieAbsRetParProf(const char* cle) { return TraduireCle(cle); }
QString QCle(const char* cle) { return AnsiToQString(TraduireCle(cle)); }

bool EnConsultation() { return AdministrationEcrans.AccesConsultation(); }

// The grid reasons the screen puts aside while it is open: marks made here carry none.
int32_t gMotifAbsenceAvant = kMotifGrilleAucun, gMotifRetardAvant = kMotifGrilleAucun;

} // namespace

// Gives null when no form exists, so callers must test the result.
TFicheSaisieAbsRetParProf* FicheSaisieAbsRetParProf() { return gFiche; }

// ---------------------------------------------------------------- shared helpers

double AppelAujourdhui() {
    // The date hook wins when it is set; otherwise the clock is read. Every "today" in this form
    // passes through here, so the screen follows the hook as a whole.
    const double maintenant = AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant());
    // A teacher gets the real date even on a closed day: FormCreate needs it to decide between
    // today and the last day worked.
    if (ModeEnseignant()) return maintenant;
    const double jour = std::floor(maintenant);
    // On an open day the time of day is kept in the result, so a caller that wants a plain day
    // must floor it, as FormCreate does.
    if (AdministrationEcrans.EstJourOuvreAnnee(true, jour)) return maintenant;
    return AdministrationEcrans.DonnerJourOuvreProche(false, jour);
}

// Builds the lesson's description for the confirmation question: subject, start hour and end hour.
// Gives an empty text when the record cannot be read; a missing subject leaves just its name
// blank.
std::string LibelleCoursAppel(uint32_t cours) {
    const auto c = LireEnregistrement<Cours>(cours);
    if (!c) return {};
    const int32_t ppj = PlacesParJourGrille();
    // Place counts slots through the whole week, so the remainder by the slots of a day gives the
    // slot within the day. With 10 slots a day, place 23 and length 2 give slots 3 to 4, the end
    // being the last slot occupied. The number of slots must not be zero.
    const int32_t debut = int32_t(c->Place % uint32_t(ppj));
    const int32_t fin = debut + int32_t(c->Duree) - 1;
    std::string matiere, heureDebut, heureFin;
    if (const auto m = LireEnregistrement<Matiere>(c->Matiere)) matiere = m->Libelle.Texte();
    RecupererLibelleHeureDebut(debut, heureDebut);
    RecupererLibelleFinPlace(fin, heureFin);
    return CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfCoursDe") + " " + matiere + " " + CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfDe") + " " +
           heureDebut + " " + CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfA") + " " + heureFin;
}

// ---------------------------------------------------------------- the form

TFicheSaisieAbsRetParProf::TFicheSaisieAbsRetParProf(QWidget* owner) : vcl::TForm(owner) {
    // Builds the controls with fixed starting bounds and connects their events, without reading
    // the roll-call state. FormCreate must run before the form is used, since it fills the lists,
    // dates and grids and decides which panels are seen.
    setObjectName("FicheSaisieAbsRetParProf");
    SetBorderStyle(TFormBorderStyle::bsNone);
    auto panneau = [](QWidget* parent, const char* nom, TAlign a) {
        TVyxPanel* p = Child<TVyxPanel>(parent, nom);
        p->SetBevelOuter(TBevelCut::bvNone);
        p->SetAlign(a);
        return p;
    };
    // The tag carries the button's number, which RBSignalerClick reads back as the entry mode. A
    // null key leaves the button without text: the day buttons get their dates in FormCreate, and
    // the four mode buttons have a separate clickable label.
    auto radio = [this](QWidget* parent, const char* nom, int tag, const char* cle) {
        QRadioButton* rb = Child<QRadioButton>(parent, nom);
        rb->setProperty("Tag", tag);
        if (cle) rb->setText(QCle(cle));
        return rb;
    };
    SetBounds(0, 0, 1000, 700);
    PanelSaisieAbsences = panneau(this, "PanelSaisieAbsences", TAlign::alClient);
    // Keeps the strip under the title at 20 pixels whenever the page is resized.
    PanelSaisieAbsences->OnPostResize = [this](TObject*) { PanelSaisieAbsencesPreResize(); };

    // the title bar: the teacher, the day, the display, the page's buttons
    PanelTitre = panneau(PanelSaisieAbsences, "PanelTitre", TAlign::alTop);
    PanelTitre->SetBounds(0, 0, 1000, 30);
    PanelTitre->SetColor(kCouleurTitreAppel);
    PanelTitre->Font().SetName("Arial");
    PanelTitre->Font().SetSize(13);
    PanelTitre->Font().SetStyle(fsBold);
    PanelTitre->Font().SetColor(clWhite);
    PanelBoutonsAffichage = panneau(PanelTitre, "PanelBoutonsAffichage", TAlign::alRight);
    PanelBoutonsAffichage->SetBounds(760, 0, 240, 30);
    PanelBoutonsAffichage->SetColor(kCouleurTitreAppel);
    PanelNomProfesseur = panneau(PanelTitre, "PanelNomProfesseur", TAlign::alLeft);
    PanelNomProfesseur->SetBounds(0, 0, 300, 30);
    PanelNomProfesseur->SetColor(kCouleurTitreAppel);
    PanelNomProfesseur->SetAlignment(TAlignment::taLeftJustify);
    CBChoixProfesseur = Child<QComboBox>(PanelNomProfesseur, "CBChoixProfesseur");
    CBChoixProfesseur->setGeometry(4, 3, 290, 24);
    {
        QFont f("Arial", 12);
        f.setBold(true);
        CBChoixProfesseur->setFont(f);
    }
    // The activated signal comes from the user's choice and not from changes made in code, so
    // filling the combo or setting its index does not start a change of teacher.
    QObject::connect(CBChoixProfesseur, QOverload<int>::of(&QComboBox::activated), this,
                     [this](int) { CBChoixProfesseurChange(); });
    PanelChoixDate = panneau(PanelTitre, "PanelChoixDate", TAlign::alLeft);
    PanelChoixDate->SetBounds(300, 0, 240, 30);
    PanelChoixDate->SetColor(kCouleurTitreAppel);
    PanelChoixDate->Font().SetSize(9);
    LabelAppelDu = Child<TLabel>(PanelChoixDate, "LabelAppelDu");
    LabelAppelDu->SetBounds(4, 7, 110, 18);
    LabelAppelDu->Font().SetColor(clWhite);
    SaisieDate = Child<TDateTimePicker>(PanelChoixDate, "SaisieDate");
    SaisieDate->SetBounds(120, 3, 116, 24);
    SaisieDate->SetDropDown(true);
    SaisieDate->setFont(QFont("Arial", 9));
    {
        // the title bar's white would hide the date
        QPalette p = SaisieDate->palette();
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::Base, Qt::white);
        SaisieDate->setPalette(p);
    }
    // Unlike the combos' signal, dateChanged is also sent when code sets the date or narrows its
    // limits. MiseAJourDate is raised around such changes to keep them from reloading the day.
    QObject::connect(SaisieDate, &QDateEdit::dateChanged, this, [this](const QDate&) {
        if (!MiseAJourDate) SaisieDateCloseUp();
    });
    // Stands at the same place as the date panel. FormCreate shows one of the two: this pair of
    // days for a teacher, the free date for other users.
    GroupJourDeSaisie = Child<QGroupBox>(PanelTitre, "GroupJourDeSaisie");
    GroupJourDeSaisie->setGeometry(300, 0, 220, 30);
    GroupJourDeSaisie->setFont(QFont("Arial", 9));
    RBVeille = radio(GroupJourDeSaisie, "RBVeille", 0, nullptr);
    RBVeille->setGeometry(4, 6, 104, 20);
    RBJour = radio(GroupJourDeSaisie, "RBJour", 1, nullptr);
    RBJour->setGeometry(112, 6, 104, 20);
    // The clicked signal is not sent by setChecked. Code that checks a button must therefore call
    // the handler itself when it wants its effect, as is done for the entry modes.
    for (QRadioButton* rb : {RBVeille, RBJour})
        QObject::connect(rb, &QRadioButton::clicked, this, [this, rb] { RBChoixJourClick(rb); });
    PanelAffichageAvecCours = panneau(PanelTitre, "PanelAffichageAvecCours", TAlign::alLeft);
    PanelAffichageAvecCours->SetBounds(540, 0, 270, 30);
    PanelAffichageAvecCours->SetColor(kCouleurTitreAppel);
    PanelAffichageAvecCours->Font().SetSize(9);
    RBAffichageVyx = radio(PanelAffichageAvecCours, "RBAffichageVyx", 0, "EcnAffSaisieAbsRetParProfEmploiDuTemps");
    RBAffichageVyx->setGeometry(4, 6, 130, 20);
    RBAffichageClasseGroupe =
        radio(PanelAffichageAvecCours, "RBAffichageClasseGroupe", 1, "EcnAffSaisieAbsRetParProfClassesGroupes");
    RBAffichageClasseGroupe->setGeometry(136, 6, 130, 20);
    for (QRadioButton* rb : {RBAffichageVyx, RBAffichageClasseGroupe})
        QObject::connect(rb, &QRadioButton::clicked, this, [this] { RBModeAffichageClick(); });

    // what to tick, and the slot range of the classes and groups display
    PanelTitreAffichage = panneau(PanelSaisieAbsences, "PanelTitreAffichage", TAlign::alTop);
    PanelTitreAffichage->SetBounds(0, 30, 1000, 20);
    PanelTitreAffichage->SetColor(clWhite);
    LAbelTitreAffichage = Child<TLabel>(PanelTitreAffichage, "LAbelTitreAffichage");
    LAbelTitreAffichage->SetBounds(0, 2, 600, 16);
    LAbelTitreAffichage->Font().SetStyle(fsBold);
    PanelSaisieBorne = panneau(PanelTitreAffichage, "PanelSaisieBorne", TAlign::alRight);
    PanelSaisieBorne->SetBounds(620, 0, 380, 20);
    PanelSaisieBorne->SetColor(clWhite);
    LabelCreneau = Child<TLabel>(PanelSaisieBorne, "LabelCreneau");
    LabelCreneau->SetBounds(0, 2, 140, 16);
    LabelCreneau->SetCaption(" " + CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfPourLeCreneauDe") + " ");
    CBBorneInf = Child<QComboBox>(PanelSaisieBorne, "CBBorneInf");
    CBBorneInf->setGeometry(142, 0, 90, 20);
    LabelA = Child<TLabel>(PanelSaisieBorne, "LabelA");
    LabelA->SetBounds(234, 2, 40, 16);
    LabelA->SetCaption(" " + CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfA") + " ");
    CBBorneSup = Child<QComboBox>(PanelSaisieBorne, "CBBorneSup");
    CBBorneSup->setGeometry(276, 0, 90, 20);
    QObject::connect(CBBorneInf, QOverload<int>::of(&QComboBox::activated), this, [this](int) { CBBorneInfChange(); });
    QObject::connect(CBBorneSup, QOverload<int>::of(&QComboBox::activated), this, [this](int) { CBBorneSupChange(); });

    PanelGrillesEtListe = panneau(PanelSaisieAbsences, "PanelGrillesEtListe", TAlign::alClient);
    PanelGrilleVYXProf = panneau(PanelGrillesEtListe, "PanelGrilleVYXProf", TAlign::alTop);
    PanelGrilleVYXProf->SetBounds(0, 0, 1000, 260);
    PanelListeClassesEtGroupes = panneau(PanelGrillesEtListe, "PanelListeClassesEtGroupes", TAlign::alLeft);
    PanelListeClassesEtGroupes->SetBounds(0, 260, 180, 400);
    PanelListeClassesEtGroupes->OnPostResize = [this](TObject*) { PanelListeClassesEtGroupesPostResize(); };
    auto titreListe = [&](const char* nom) {
        TVyxPanel* p = panneau(PanelListeClassesEtGroupes, nom, TAlign::alNone);
        p->SetBounds(0, 0, 180, 20);
        p->SetColor(kCouleurTitreAppel);
        p->Font().SetColor(clWhite);
        p->Font().SetStyle(fsBold);
        return p;
    };
    // Row r of these lists is drawn from entry r - 1 of the class or group table, so the rows must
    // stay in the table's order.
    auto listeChoix = [&](const char* nom) {
        TVyxSortedStringList* l = Child<TVyxSortedStringList>(PanelListeClassesEtGroupes, nom);
        l->SetNombreTris(0);
        l->Liste->SetDefaultRowHeight(19);
        l->Liste->SetCursor(crHandPoint);
        return l;
    };
    PanelTitreClasse = titreListe("PanelTitreClasse");
    ListeDesClasses = listeChoix("ListeDesClasses");
    PanelTitreGroupe = titreListe("PanelTitreGroupe");
    ListeDesGroupes = listeChoix("ListeDesGroupes");

    // the roll-call list and what stands around it
    PanelListe = panneau(PanelGrillesEtListe, "PanelListe", TAlign::alClient);
    PanelListe->OnPostResize = [this](TObject*) { PanelListeResize(); };
    PanelSurListe = panneau(PanelListe, "PanelSurListe", TAlign::alTop);
    PanelSurListe->SetBounds(0, 0, 800, 28);
    // These constants serve as tags and as indexes into the arrays of mode buttons in FormCreate
    // and LabelSignalerClick. They must stay 0 to 3 in the order absence, late, exclusion,
    // infirmary, or a click would choose another mode.
    RBAbsence = radio(PanelSurListe, "RBAbsence", kAppelAbsence, nullptr);
    RBRetard = radio(PanelSurListe, "RBRetard", kAppelRetard, nullptr);
    RBExclusion = radio(PanelSurListe, "RBExclusion", kAppelExclusion, nullptr);
    RBInfirmerie = radio(PanelSurListe, "RBInfirmerie", kAppelInfirmerie, nullptr);
    // Auto-size matters here: RBSignalerClick reads each label's width to place the next control,
    // so a longer translation pushes the rest of the legend to the right instead of being covered.
    auto libelle = [&](const char* nom, int tag, const char* cle) {
        TLabel* l = Child<TLabel>(PanelSurListe, nom);
        l->Tag = tag;
        l->SetCaption(CleSaisieAbsRetParProf(cle));
        l->SetAutoSize(true);
        l->OnClick = [this, l](TObject*) { LabelSignalerClick(l); };
        return l;
    };
    LabelRBAbsence = libelle("LabelRBAbsence", kAppelAbsence, "EcnAffSaisieAbsRetParProfAbsence");
    LabelRBRetard = libelle("LabelRBRetard", kAppelRetard, "EcnAffSaisieAbsRetParProfRetardDe");
    LAbelRBExclusion = libelle("LAbelRBExclusion", kAppelExclusion, "EcnAffSaisieAbsRetParProfExclusion");
    LabelRBInfirmerie = libelle("LabelRBInfirmerie", kAppelInfirmerie, "EcnAffSaisieAbsRetParProfInfirmerie");
    for (QRadioButton* rb : {RBAbsence, RBRetard, RBExclusion, RBInfirmerie}) {
        rb->resize(18, 20);
        QObject::connect(rb, &QRadioButton::clicked, this, [this, rb] { RBSignalerClick(rb); });
    }
    PanelBitAbsence = panneau(PanelSurListe, "PanelBitAbsence", TAlign::alNone);
    PanelBitAbsence->SetBounds(0, 6, 16, 16);
    PanelBitAbsence->OnClick = [this](TObject*) { PanelBitAbsenceClick(); };
    PanelDureeRetard = panneau(PanelSurListe, "PanelDureeRetard", TAlign::alNone);
    PanelDureeRetard->SetBounds(0, 4, 30, 20);
    PanelDureeRetard->SetColor(clWhite);
    PanelDureeRetard->SetBevelOuter(TBevelCut::bvLowered);
    PanelDureeRetard->OnClick = [this](TObject*) { PanelDureeRetardClick(); };
    LabelMin = Child<TLabel>(PanelSurListe, "LabelMin");
    LabelMin->SetCaption(CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfMin"));
    LabelMin->SetAutoSize(true);
    LabelMin->OnClick = [this](TObject*) { BtnBitRetardClick(); };
    PanelBitExclusion = panneau(PanelSurListe, "PanelBitExclusion", TAlign::alNone);
    PanelBitExclusion->SetBounds(0, 6, 16, 16);
    BtnIconeExlcusion = Child<TVyxSpeedButton>(PanelBitExclusion, "BtnIconeExlcusion");
    BtnIconeExlcusion->SetBounds(0, 0, 16, 16);
    BtnIconeExlcusion->OnClick = [this](TObject*) { BtnBitExclusionClick(); };
    CBMotifExclusion = Child<QComboBox>(PanelSurListe, "CBMotifExclusion");
    CBMotifExclusion->resize(170, 22);
    QObject::connect(CBMotifExclusion, QOverload<int>::of(&QComboBox::activated), this,
                     [this](int) { CBMotifExclusionCloseUp(); });
    PanelBtnInfirmerie = panneau(PanelSurListe, "PanelBtnInfirmerie", TAlign::alNone);
    PanelBtnInfirmerie->SetBounds(0, 6, 16, 16);
    BtnSignalerInfirmerie = Child<TVyxSpeedButton>(PanelBtnInfirmerie, "BtnSignalerInfirmerie");
    BtnSignalerInfirmerie->SetBounds(0, 0, 16, 16);
    BtnSignalerInfirmerie->OnClick = [this](TObject*) { RBInfirmerie->setChecked(true); RBSignalerClick(RBInfirmerie); };
    BtnAfficherVyxEleve = Child<TVyxSpeedButton>(PanelSurListe, "BtnAfficherVyxEleve");
    BtnAfficherVyxEleve->SetBounds(0, 2, 24, 24);
    // A group of its own together with AllowAllUp turns a speed button into a toggle that can be
    // released by a second click. The other toggles of the form use different group numbers so
    // that pressing one does not raise another.
    BtnAfficherVyxEleve->GroupIndex = 1;
    BtnAfficherVyxEleve->SetAllowAllUp(true);
    BtnAfficherVyxEleve->OnClick = [this](TObject*) { BtnAfficherVyxEleveClick(); };
    BtnAffRecap = Child<TVyxSpeedButton>(PanelSurListe, "BtnAffRecap");
    BtnAffRecap->SetBounds(0, 2, 24, 24);
    BtnAffRecap->GroupIndex = 5;
    BtnAffRecap->SetAllowAllUp(true);
    BtnAffRecap->OnClick = [this](TObject*) { BtnAffRecapClick(); };
    PanelOuvertureAbsence = panneau(PanelListe, "PanelOuvertureAbsence", TAlign::alNone);
    PanelOuvertureAbsence->Hide();
    PanelGrilleVYXEleve = panneau(PanelListe, "PanelGrilleVYXEleve", TAlign::alRight);
    PanelGrilleVYXEleve->SetBounds(800, 28, 200, 400);
    LabelTitreVyxEleve = Child<TLabel>(PanelGrilleVYXEleve, "LabelTitreVyxEleve");
    LabelTitreVyxEleve->SetAlign(TAlign::alTop);
    PanelBas1 = panneau(PanelListe, "PanelBas1", TAlign::alBottom);
    PanelBas1->SetBounds(0, 400, 800, 28);
    BtnAfficherAstuce = Child<TVyxSpeedButton>(PanelBas1, "BtnAfficherAstuce");
    BtnAfficherAstuce->SetBounds(2, 2, 22, 22);
    BtnAfficherAstuce->SetCaption("?");
    BtnAfficherAstuce->GroupIndex = 7;
    BtnAfficherAstuce->SetAllowAllUp(true);
    BtnAfficherAstuce->OnClick = [this](TObject*) { BtnAfficherAstuceClick(); };
    PanelTexte = panneau(PanelBas1, "PanelTexte", TAlign::alNone);
    PanelTexte->SetBounds(28, 0, 760, 28);
    LabelAstuce1 = Child<TLabel>(PanelTexte, "LabelAstuce1");
    LabelAstuce2 = Child<TLabel>(PanelTexte, "LabelAstuce2");
    LabelAstuce3 = Child<TLabel>(PanelTexte, "LabelAstuce3");
    for (TLabel* l : {LabelAstuce1, LabelAstuce2, LabelAstuce3}) l->SetWordWrap(true);
    PanelFondListe = panneau(PanelListe, "PanelFondListe", TAlign::alClient);
    PanelFondListe->SetColor(clWhite);
    ListeAbsenceEtRetard = Child<TVyxSortedStringList>(PanelFondListe, "ListeAbsenceEtRetard");
    ListeAbsenceEtRetard->SetNombreTris(0);
    ListeAbsenceEtRetard->Liste->SetDefaultRowHeight(18);
    ListeAbsenceEtRetard->OnTopLeftChanged = [this](TObject*) { ListeAbsenceEtRetardTopLeftChanged(); };
    // The legend is a child of the list and lies over its header corner; RecalculerLargeurColonnes
    // keeps its width in step with the name column.
    PanelLegende = panneau(ListeAbsenceEtRetard, "PanelLegende", TAlign::alNone);
    LabelIndicatif = Child<TLabel>(PanelLegende, "LabelIndicatif");
    LabelIndicatif->Hide();
    BtnIndicatif = Child<TVyxSpeedButton>(PanelLegende, "BtnIndicatif");
    BtnIndicatif->Hide();
    PanelAppel = panneau(PanelLegende, "PanelAppel", TAlign::alNone);
    CBAppel = Child<TCheckBox>(PanelAppel, "CBAppel");
    CBAppel->SetBounds(2, 4, 150, 20);
    QObject::connect(CBAppel, &QCheckBox::clicked, this, [this](bool) { CBAppelClick(); });

    // the two bars of the range and their handles, laid over the list
    auto barre = [&](const char* nom) {
        TVyxPanel* p = panneau(ListeAbsenceEtRetard, nom, TAlign::alNone);
        p->SetBounds(0, 0, 2, 100);
        p->SetColor(clRed);
        p->Hide();
        return p;
    };
    BarreInf = barre("BarreInf");
    BarreSup = barre("BarreSup");
    // The cursor and label come in as references to the form's pointers, so this call is what sets
    // them, and the mouse handlers can be attached only afterwards. The left cursor spans 38 to
    // 50, up to the edge of its panel; the right one starts at 2.
    auto poignee = [&](const char* nom, TCurseurDP*& curseur, TLabel*& heure, const char* nomCurseur,
                       const char* nomHeure, bool gauche) {
        TVyxPanel* p = panneau(ListeAbsenceEtRetard, nom, TAlign::alNone);
        p->SetBounds(0, 1, gauche ? 50 : 40, 36);  // wide enough for the left handle at 38
        curseur = Child<TCurseurDP>(p, nomCurseur);
        curseur->SetBounds(gauche ? 38 : 2, 0, 12, 20);
        if (gauche) curseur->SetSens(TSens::trGauche);
        curseur->SetEpaisseur(1);
        curseur->SetRelief(TRelief::rfSans);
        heure = Child<TLabel>(p, nomHeure);
        heure->SetBounds(0, 20, 40, 14);
        p->Hide();
        return p;
    };
    PanelBorneInf = poignee("PanelBorneInf", CurseurInf, LabelHeureInf, "CurseurInf", "LabelHeureInf", true);
    PanelBorneSup = poignee("PanelBorneSup", CurseurSup, LabelHeureSup, "CurseurSup", "LabelHeureSup", false);
    CurseurInf->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) { CurseurInfMouseDown(b, s, x, y); };
    CurseurInf->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) { CurseurInfMouseMove(s, x, y); };
    CurseurInf->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) { CurseurInfMouseUp(b, s, x, y); };
    // The hour label drags the bound as its cursor does, by sharing the same handlers. The sender
    // is dropped on the way, so a handler cannot tell which of the two was pressed, and x and y
    // come from whichever it was.
    LabelHeureInf->OnMouseDown = CurseurInf->OnMouseDown;
    LabelHeureInf->OnMouseMove = CurseurInf->OnMouseMove;
    LabelHeureInf->OnMouseUp = CurseurInf->OnMouseUp;
    CurseurSup->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) { CurseurSupMouseDown(b, s, x, y); };
    CurseurSup->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) { CurseurSupMouseMove(s, x, y); };
    CurseurSup->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) { CurseurSupMouseUp(b, s, x, y); };
    LabelHeureSup->OnMouseDown = CurseurSup->OnMouseDown;
    LabelHeureSup->OnMouseMove = CurseurSup->OnMouseMove;
    LabelHeureSup->OnMouseUp = CurseurSup->OnMouseUp;
}

TFicheSaisieAbsRetParProf::~TFicheSaisieAbsRetParProf() {
    // The recap window goes first because its closing callback captures this form. FormDestroy
    // then gives back the weeks while the members that hold them still exist.
    FermerRecapAbsence();
    FormDestroy();
    if (gFiche == this) gFiche = nullptr;
}

// ---------------------------------------------------------------- creation

void TFicheSaisieAbsRetParProf::FormCreate() {
    // Brings the shared state and the controls into agreement, in steps that lean on one another:
    // day and rights, then teacher and classes, week, grids, rows and columns, range, entry mode.
    // Display choices, teacher and late length are taken over from the state when they are usable;
    // the lesson, the class and the list mode start empty.
    EtatSaisieAppel& e = EtatAppel();
    // 1
    e.SaisiePermise = true;
    e.AppelEnAttente = false;
    e.ClasseOuGroupe = 0;
    e.Cours = 0;
    e.ModeListe = kListeAppelRien;
    for (TCurseurDP* c : {CurseurInf, CurseurSup}) c->SetColor(clBlack);
    for (TLabel* l : {LabelHeureInf, LabelHeureSup}) l->Font().SetColor(clBlack);
    BarreInf->SetColor(clRed);
    BarreSup->SetColor(clRed);
    CurseurSup->SetLeft(2);
    CurseurInf->SetLeft(38);
    PanelTitre->SetColor(kCouleurTitreAppel);
    // 2
    e.Jour = std::floor(AppelAujourdhui());
    // 3
    const bool avecCours = CompterCours() > 0;
    // A base without lessons leaves only the classes and groups display. Where there are lessons,
    // a teacher who may not mark outside them is put back on the timetable display even if the
    // state remembers the other one.
    if (!avecCours) e.AffichageCours = false;
    else if (!e.AffichageCours && ModeEnseignant() && !ProfesseurPeutSaisirHorsCours()) e.AffichageCours = true;
    // 4
    const CalendrierBase calendrier = LireCalendrier();
    // A teacher whose today lies outside the school calendar gets a message in place of the page.
    // The return comes before any week is saved or grid made, and SaisiePermise stays false so
    // that the refresh, the range command and FormDestroy do nothing.
    if (ModeEnseignant()) {
        const double aujourdhui = std::floor(AppelAujourdhui());
        if (aujourdhui < calendrier.PremierJour || aujourdhui >= calendrier.DernierJour) {
            e.SaisiePermise = false;
            // The element type is spelled out because the widgets are of different classes, from
            // which no common type would be deduced.
            for (QWidget* w : std::initializer_list<QWidget*>{CBChoixProfesseur, PanelChoixDate, PanelGrillesEtListe,
                                                              PanelAppel, PanelSaisieBorne, GroupJourDeSaisie,
                                                              PanelAffichageAvecCours})
                w->hide();
            LAbelTitreAffichage->SetCaption("  " + CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfSaisieImpossible"));
            LAbelTitreAffichage->Show();
            PanelNomProfesseur->SetCaption("");
            return;
        }
    }
    // 5
    CBChoixProfesseur->setVisible(!ModeEnseignant());
    PanelChoixDate->setVisible(!ModeEnseignant());
    if (ModeEnseignant()) e.Professeur = ProfesseurConnecte;
    else {
        // Teacher record 1 is the default one that stands for study halls, so the first opening
        // begins at record 2.
        if (e.Professeur == 0) e.Professeur = 2;
        AppelRemplirComboProfesseurs();
        // Stays raised over the limits as well as the date: narrowing the limits can move the date
        // by itself and send dateChanged before the right day is set.
        MiseAJourDate = true;
        SaisieDate->SetMinDate(calendrier.PremierJour);
        SaisieDate->SetMaxDate(calendrier.DernierJour);
        // A day outside the calendar, for instance when today falls in the summer, is replaced by
        // an open day near the first day, so the picker and the state hold the same date.
        if (e.Jour < calendrier.PremierJour || e.Jour > calendrier.DernierJour)
            e.Jour = AdministrationEcrans.DonnerJourOuvreProche(false, calendrier.PremierJour);
        SaisieDate->SetDate(e.Jour);
        MiseAJourDate = false;
    }
    ClassesGroupesAppelRemplir();
    // 6
    if (avecCours) {
        // Without the right to mark outside lessons there is no display to choose, so the two
        // buttons are hidden and the pupil's timetable starts open.
        PanelAffichageAvecCours->setVisible(ProfesseurPeutSaisirHorsCours());
        if (!ProfesseurPeutSaisirHorsCours()) e.AvecEmploiDuTemps = true;
        BtnAfficherVyxEleve->Show();
    } else {
        PanelAffichageAvecCours->hide();
        BtnAfficherVyxEleve->Hide();
        e.AvecEmploiDuTemps = false;
    }
    GroupJourDeSaisie->setVisible(ModeEnseignant());
    // 7
    PanelBitAbsence->SetColor(kCouleurAbsenceAppel);
    CreneauxIcone.clear();
    PanelOuvertureAbsence->Hide();
    BtnAffRecap->SetHint(CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfRecapAbsence"));
    BtnAffRecap->SetVisible(e.AffichageCours);
    BtnAfficherVyxEleve->SetHint(CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfVyxEleve"));
    // 8
    if (ModeEnseignant() || CBChoixProfesseur->isHidden()) PanelNomProfesseur->SetCaption(" " + NomProfesseurAppel(e.Professeur));
    else PanelNomProfesseur->SetCaption("");
    // 9
    e.Semaine = int32_t(std::floor((e.Jour - OrigineGrille()) / 7)) + 1;
    // The week computed just above counts from 1: a day 0 to 6 days after the grid's origin gives
    // week 1, and 16 days after gives floor(16 / 7) + 1 = 3. The weeks chosen on the absence page
    // are saved for a teacher, and SemainesSauvees tells FormDestroy that there is something to
    // put back.
    if (ModeEnseignant()) {
        SemainesAvantAppel = SemainesGrilleAbsence();
        SemainesSauvees = true;
    }
    // The shared selection is emptied first so that it holds this one week, which matches the
    // single week of cells allocated next. The number of weeks allocated must follow the number in
    // the selection.
    SemainesGrilleAbsence() = TypeDomaineHebdomadaire{};
    SemainesGrilleAbsence().Ajouter(e.Semaine);
    GrilleAbsenceAllouerCellules(GrilleEcranAbsences(), 1);
    // 10
    CreerGrilleSemaine(GrilleVyxProf, PanelGrilleVYXProf, 0, e.Jour, e.Professeur, e.Semaine, NombreJoursOuvres(),
                       UsageGrille::Appel);
    InstallerGrilleProfesseur();
    // 11
    PanelGrilleVYXEleve->SetVisible(e.AvecEmploiDuTemps);
    BtnAfficherVyxEleve->SetDown(e.AvecEmploiDuTemps);
    // Pupil 0 opens the day grid with no pupil, since no row is selected yet.
    if (e.AvecEmploiDuTemps) JourEleveOuvrir(PanelGrilleVYXEleve, 0, JourOuvreAppel(), e.Semaine);
    // 12
    e.IndiceJour = CalculerIndiceJourDate(e.Jour);
    // The range starts as the whole day, from 0 to the number of slots, before the rows and
    // columns are made.
    e.BorneBasse = 0;
    e.BorneHaute = PlacesParJourGrille();
    LignesAppelRemplir();
    AppelDeclarerColonnes();
    DeclarerListeChoix(*ListeDesClasses, "ColNomClasse", true);
    DeclarerListeChoix(*ListeDesGroupes, "ColNomGroupe", false);
    // 13
    PanelLegende->SetBounds(1, 1, 165, std::max(1, 40 - 3));
    // The legend above is 37 pixels high, so the box's panel starts at 7 and ends at 34, inside
    // it. The max keeps the top from going negative if the legend is made lower.
    PanelAppel->SetBounds(1, std::max(0, PanelLegende->Height() - 30), 160, 27);
    // 14
    ActualiserLesLimitesDesBornes();
    // Keeps Premier at 1 or more and Limite at least one above it, so the range is not empty.
    // Bounds 0 and 10 give 1 and 10; bounds 4 and 3 would give 4 and 5. AppelActualiserBornes and
    // the hour combos are run on these corrected values.
    e.Premier = std::max<int32_t>(1, e.BorneBasse);
    e.Limite = std::max(e.Premier + 1, e.BorneHaute);
    AppelActualiserBornes(false);
    AppelRemplirComboHeures();
    // 15
    QRadioButton* modes[] = {RBAbsence, RBRetard, RBExclusion, RBInfirmerie};
    // The mode comes from the shared state and is about to index a four-entry array, so a value
    // outside the range falls back to absence.
    if (e.ModeSaisie < kAppelAbsence || e.ModeSaisie > kAppelInfirmerie) e.ModeSaisie = kAppelAbsence;
    modes[e.ModeSaisie]->setChecked(true);
    PanelTitreClasse->SetColor(kCouleurTitreAppel);
    PanelTitreGroupe->SetColor(kCouleurTitreAppel);
    PanelTitreClasse->SetCaption(CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfClasse"));
    PanelTitreGroupe->SetCaption(CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfGroupe"));
    // 16
    if (ModeEnseignant()) {
        const double veille = DonnerDernierJourTravaille(e.Jour);
        const double aujourdhui = std::floor(AppelAujourdhui());
        RBVeille->setText(AnsiToQString(DateEnTexteCourt(veille)));
        RBJour->setText(AnsiToQString(DateEnTexteCourt(aujourdhui)));
        // Today is offered to a teacher only when it is neither a holiday nor a closed day.
        const bool jourOuvre = !EstJourFerie(aujourdhui) && AdministrationEcrans.EstJourOuvreAnnee(true, aujourdhui);
        RBJour->setEnabled(jourOuvre);
        // When today is closed the button for it is greyed and the roll call moves to the last day
        // worked. The day has then changed after the grids were made for today, so
        // ChangerJourAppelSansListe must follow the new value of e.Jour.
        if (!jourOuvre) {
            RBVeille->setChecked(true);
            e.Jour = veille;
            e.Veille = true;
            ChangerJourAppelSansListe();
        } else {
            e.Veille = e.Jour != aujourdhui;
            (e.Veille ? RBVeille : RBJour)->setChecked(true);
        }
        // Comes after the buttons are checked, because the font size depends on which one is.
        PoliceBoutonsJour();
    }
    // 17
    if (e.DureeRetard <= 0) e.DureeRetard = int32_t(Entete.ParametreAbsences);
    // Shows the late length in use: the one kept in the state, or the base's own setting when that
    // was zero or negative.
    PanelDureeRetard->SetCaption(std::to_string(e.DureeRetard));
    AppelRemplirMotifsExclusion();
    // Called by hand because setChecked sends no click. This first call also lays out the legend
    // from left to right, so it comes after the reasons and captions are in place.
    RBSignalerClick(modes[e.ModeSaisie]);
    MiseAJourAffichage = true;
    (e.AffichageCours ? RBAffichageVyx : RBAffichageClasseGroupe)->setChecked(true);
    MiseAJourAffichage = false;
    AppelAdapterModeAffichage();
    AppelActualiserTitres();
    // Ticking the box needs both write access and the right to change the roll call; either one
    // missing greys it.
    CBAppel->setEnabled(!EnConsultation() && AdministrationDonnees.AutoriseModificationAppel());
    PanelTexte->Hide();
    LabelAstuce1->SetCaption(CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfAstuce1"));
    LabelAstuce2->SetCaption(CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfAstuce2"));
    LabelAstuce3->SetCaption(CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfAstuce3"));
    PanelBas1->SetHeight(BtnAfficherAstuce->Height() + 3);
}

// Cuts the surname to 31 characters and the whole to 47, counted in bytes of the string. A surname
// of 40 is cut to 31 and, after the space, leaves 15 for the first name. An unreadable record
// gives an empty text.
std::string TFicheSaisieAbsRetParProf::NomProfesseurAppel(uint32_t professeur) {
    const auto p = LireEnregistrement<Professeur>(professeur);
    if (!p) return {};
    std::string nom = p->Nom.Texte().substr(0, 31);
    std::string tout = nom + " " + p->Prenom.Texte();
    return tout.substr(0, 47);
}

// Gives a choice list its one column, drawn from the class table or the group table. Existing
// columns are removed first, so it can be called again on the same list.
void TFicheSaisieAbsRetParProf::DeclarerListeChoix(TVyxSortedStringList& liste, const char* colonne, bool classes) {
    liste.SupprimerColonnes();
    liste.AjouterColonne(
        colonne, 160,
        [](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
            TCanvas& c = l->Canvas();
            c.Font.SetStyle(fsBold);
            c.TextRect(r, r.Left + 4, r.Top + 2, CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfNom"));
        },
        {},
        [classes](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
            // The callback captures which table to use, not the table itself, and looks it up at
            // each paint. Since the row count is set separately, the index is tested below: a row
            // beyond the table is painted blank instead of reading past its end.
            const auto& t = classes ? ClassesAppel() : GroupesAppel();
            const int i = row - 1;
            TCanvas& c = l->Canvas();
            const bool choisie = (etat & gdSelected) != 0;
            c.Brush.Color = choisie ? clNavy : clWhite;
            c.Font.SetColor(choisie ? clWhite : clBlack);
            c.FillRect(r);
            if (i >= 0 && i < int(t.size())) c.TextRect(r, r.Left + 4, r.Top + 2, t[size_t(i)].Nom);
        },
        {}, "");
    liste.Liste->SetFixedRows(1);
    liste.Liste->SetFixedCols(0);
    const int n = int((classes ? ClassesAppel() : GroupesAppel()).size());
    liste.Liste->DefinirNombreLignes(n, 0, 0);
    if (classes) {
        liste.SurSelection = [this](TObject*) { ListeDesClassesSurSelection(); };
    } else {
        liste.SurSelection = [this](TObject*) { ListeDesGroupesSurSelection(); };
    }
}

// Shows the chosen day in 10 points and the other in 8. It reads the checked state, so it must be
// called again after each change of day.
void TFicheSaisieAbsRetParProf::PoliceBoutonsJour() {
    for (QRadioButton* rb : {RBVeille, RBJour}) {
        QFont f = rb->font();
        f.setPointSize(rb->isChecked() ? 10 : 8);
        rb->setFont(f);
    }
}

void TFicheSaisieAbsRetParProf::FormDestroy() {
    // When entry was refused, FormCreate stopped before it saved or opened anything, so there is
    // nothing to undo.
    if (!EtatAppel().SaisiePermise) return;
    CreneauxIcone.clear();
    EtatAppel().ModeListe = kListeAppelRien;
    // The flag makes the return of the weeks happen once: a second call finds it lowered and does
    // not overwrite a selection made since.
    if (SemainesSauvees) {
        SemainesGrilleAbsence() = SemainesAvantAppel;
        SemainesSauvees = false;
    }
    // The next form starts its combo on the unspecified reason, so the state must not keep an
    // older one.
    EtatAppel().MotifExclusion = 0;
}

void TFicheSaisieAbsRetParProf::PanelSaisieAbsencesPreResize() { PanelTitreAffichage->SetHeight(20); }

// ---------------------------------------------------------------- the called flag

void TFicheSaisieAbsRetParProf::AppelConfirmerAppelTermine() {
    // Asks whether the roll call of the current lesson is finished when one is pending, and marks
    // it called on a yes. It must run while e.Cours still names that lesson, which is why the
    // docking calls it before the lesson is cleared.
    EtatSaisieAppel& e = EtatAppel();
    if (e.Cours != 0 && e.AppelEnAttente) {
        // Lowered before the question opens, so that an event handled while the dialog is up and
        // leading back here does not ask a second time.
        e.AppelEnAttente = false;
        const std::string question =
            CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfConfirmerAppel") + " " + LibelleCoursAppel(e.Cours) + " ?";
        if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) == mrYes) {
            // setChecked does not send the click, so the handler is called to store the flag; it
            // reads the box, which must therefore be ticked first.
            CBAppel->setChecked(true);
            CBAppelClick();
        }
    }
    // Also drops a pending mark that has no lesson, as in the classes display, so it cannot be
    // asked about a lesson chosen later.
    e.AppelEnAttente = false;
}

// Stores whether the roll of a lesson was called in a given week. False means refused or not
// stored, and the caller must then bring its display back to the stored value, as CBAppelClick
// does.
bool DefinirAppelCours(uint32_t cours, int32_t semaine, bool fait) {
    // a teacher calls the roll of her own courses only, whatever screen asks
    if (cours == 0 || !CoursPermisAuProfesseurConnecte(cours)) return false;
    return CoursDefinirSemaineAppelDuCours(cours, semaine, fait);
}

// Stores the box's state for the current lesson and week, then redraws the grids that show it.
// Ticking the box also settles the pending question, since the user has just answered it.
void TFicheSaisieAbsRetParProf::CBAppelClick() {
    if (MiseAJourCBAppel) return;
    EtatSaisieAppel& e = EtatAppel();
    const bool fait = CBAppel->isChecked();
    if (fait) e.AppelEnAttente = false;
    // the box's state is stored, never a flip of the flag: two stations ticking the same lesson
    // both leave it called
    if (!DefinirAppelCours(e.Cours, e.Semaine, fait)) {
        // On a refusal or a failure the box returns to the value held in the base, so the screen
        // does not claim a roll call that was not recorded. The guard keeps this correction from
        // being taken for a new choice.
        MiseAJourCBAppel = true;
        CBAppel->setChecked(EstSemaineAppelFaiteDuCours(e.Cours, e.Semaine));
        MiseAJourCBAppel = false;
    }
    RafraichirGrillesAppel();
}

void TFicheSaisieAbsRetParProf::RafraichirGrillesAppel() {
    // Either grid may be absent, the pupil's one when its panel is closed, hence the two tests.
    // The teacher's grid has the lesson itself refreshed before it is redrawn, as its called mark
    // is what changed.
    if (GrilleVyxProf) {
        GrilleVyxProf->RafraichirCours({EtatAppel().Cours});
        GrilleVyxProf->RafraichirGrille();
    }
    if (TCustomGrilleZoom* g = GrilleJourEleve()) g->RafraichirGrille();
}

// ---------------------------------------------------------------- the refresh

void TFicheSaisieAbsRetParProf::AjusterBoutonsLignes(int32_t nombre) {
    // Brings the row buttons to the number asked by adding or removing at the end, so those that
    // remain keep their row and tag. The panels and buttons are two lists of equal length read
    // with the same index, and must grow and shrink together. A negative number counts as zero.
    const size_t n = size_t(std::max<int32_t>(0, nombre));
    while (PanelsBoutonsLignes.size() > n) {
        delete PanelsBoutonsLignes.back();  // its button goes with it
        PanelsBoutonsLignes.pop_back();
        BoutonsLignes.pop_back();
    }
    const bool modification = !EnConsultation();
    while (PanelsBoutonsLignes.size() < n) {
        const int i = int(PanelsBoutonsLignes.size());
        // Made a child of the inner grid, whose coordinates it shares. The bounds given here are a
        // starting point; AppelPlacerBoutonsLignes puts it on its row.
        TVyxPanel* p = Child<TVyxPanel>(ListeAbsenceEtRetard->Liste, "");
        p->SetBevelOuter(TBevelCut::bvNone);
        p->SetBevelInner(TBevelCut::bvNone);
        p->SetBorderStyle(TBorderStyle::bsNone);
        p->SetBounds(0, 2, 16, 16);
        // Without write access the button is hidden and gets no handler. This is settled when it
        // is made: a button that survives a later call keeps what it had.
        p->SetVisible(modification);
        TVyxSpeedButton* b = Child<TVyxSpeedButton>(p, "");
        b->SetAlign(TAlign::alClient);
        b->SetAllowAllUp(true);
        b->SetCursor(crHandPoint);
        if (modification) b->OnClick = [this, b](TObject*) { BtnMultiSaisieClick(b); };
        b->Tag = i;
        b->GroupIndex = i + 1;
        b->BevelOuterWidth = 0;
        b->BorderStyle = TBorderStyle::bsNone;
        b->SetGlyphTransparentColor(clFuchsia);
        b->SetNumGlyphs(4);
        b->GlyphAlign = TPlaceBouton::pbCentre;
        PanelsBoutonsLignes.push_back(p);
        BoutonsLignes.push_back(b);
    }
}

void TFicheSaisieAbsRetParProf::LibererBoutonsLignes() { AjusterBoutonsLignes(0); }

// Rebuilds the list from the current lesson or class. The rows are read first because the buttons,
// the padlock slots and the line count are all sized on them. Nothing is done when the absence
// page is in another mode or entry is not permitted.
void TFicheSaisieAbsRetParProf::AppelActualiserListe() {
    if (ModeCourantAbsences() != kModeSaisieProfesseur || !EtatAppel().SaisiePermise) return;
    EtatSaisieAppel& e = EtatAppel();
    // 1
    FermerRecapAbsence();
    // The recap shows the selected pupil, and the selection is dropped a few lines below, so the
    // window is closed and its button raised.
    BtnAffRecap->SetDown(false);
    // 2
    LignesAppelRemplir();
    const int32_t n = LignesAppelNombre();
    AjusterBoutonsLignes(n);
    // 3: the padlock only on an absence begun before now, as a mark leaves it
    CreneauxIcone.assign(size_t(n), 0);
    // Lines are numbered from 1 and the vector from 0. A line that cannot be found keeps the 0 it
    // was given just above.
    for (int32_t i = 0; i < n; ++i)
        if (const LigneAppel* l = LigneAppelA(i + 1)) CreneauxIcone[size_t(i)] = CreneauIconeAppel(*l);
    // 4
    ListeAbsenceEtRetard->Liste->ViderSelection();
    // One set of cells per selected week, allocated again because the selection may have changed
    // since the last refresh.
    GrilleAbsenceAllouerCellules(GrilleEcranAbsences(), TMethodesDomaine::NombreSemaines(SemainesGrilleAbsence()));
    AppelDefinirNombreLignes();
    AppelApresSaisie(false);
    RecalculerLargeurColonnes();
    AppelActualiserBornes(false);
    AppelActualiserTitres();
    AppelActualiserBoutonsLignes();
    if (GrilleVyxProf) GrilleVyxProf->RafraichirGrille();
    // 5
    if (e.Cours != 0) {
        PanelAppel->Show();
        CBAppel->SetCaption(CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfAppel"));
        MiseAJourCBAppel = true;
        CBAppel->setChecked(EstSemaineAppelFaiteDuCours(e.Cours, e.Semaine));
        MiseAJourCBAppel = false;
    } else PanelAppel->Hide();
    // 6
    std::string fond;
    // Chooses the message behind the list: pick a lesson or a class when none is chosen, or no
    // pupils when the choice gave no row. With rows present the text stays empty.
    if (e.AffichageCours) {
        if (e.Cours == 0) fond = CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfSelectionnerUnCours");
        else if (n == 0) fond = CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfPasDEleve");
    } else {
        if (e.ClasseOuGroupe == 0) fond = CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfSelectionnerUneClasse");
        else if (n == 0) fond = CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfPasDEleveClasse");
    }
    PanelFondListe->SetCaption(fond);
    // 7
    BtnAffRecap->SetEnabled(ListeAbsenceEtRetard->Liste->NombreLignesSelectionnees() > 0);
}

// ---------------------------------------------------------------- entry mode and its details

void TFicheSaisieAbsRetParProf::RBSignalerClick(QRadioButton* bouton) {
    // Switches the entry mode to the button's tag and lays out the legend again. The fonts are set
    // first because the positions that follow depend on the label widths they produce.
    if (!bouton) return;
    for (TLabel* l : {LabelRBAbsence, LabelRBRetard, LAbelRBExclusion, LabelRBInfirmerie}) {
        l->Font().SetSize(9);
        l->Font().SetColor(clBlack);
        l->Font().SetStyle(fsBold);
    }
    PanelDureeRetard->Font().SetSize(9);
    PanelDureeRetard->Font().SetStyle(0);
    LabelMin->Font().SetSize(9);
    LabelMin->Font().SetStyle(fsBold);
    EtatAppel().ModeSaisie = bouton->property("Tag").toInt();
    // the legend, one control after the other
    int x = 4;
    // Places a button and its label at x and moves x past them. With x at 4 and a button 18 wide,
    // the label starts at 4 + 18 + 1 = 23, and the next control 3 pixels after its right edge.
    auto placerRadio = [&](QRadioButton* rb, TLabel* l) {
        rb->move(x, 4);
        x += rb->width() + 1;
        l->SetBounds(x, 6, l->Width(), l->Height());
        x += l->Width() + 3;
    };
    placerRadio(RBAbsence, LabelRBAbsence);
    PanelBitAbsence->SetLeft(x);
    x += PanelBitAbsence->Width() + 12;
    placerRadio(RBRetard, LabelRBRetard);
    PanelDureeRetard->SetLeft(x);
    x += PanelDureeRetard->Width() + 3;
    LabelMin->SetBounds(x, 6, LabelMin->Width(), LabelMin->Height());
    x += LabelMin->Width() + 12;
    placerRadio(RBExclusion, LAbelRBExclusion);
    PanelBitExclusion->SetLeft(x);
    x += PanelBitExclusion->Width() + 5;
    CBMotifExclusion->move(x, 3);
    x += CBMotifExclusion->width() + 12;
    placerRadio(RBInfirmerie, LabelRBInfirmerie);
    PanelBtnInfirmerie->SetLeft(x);
    x += PanelBtnInfirmerie->Width() + 12;
    BtnAfficherVyxEleve->SetLeft(x);
    BtnAffRecap->SetLeft(x + BtnAfficherVyxEleve->Width() + 4);
    for (QRadioButton* rb : {RBAbsence, RBRetard, RBExclusion, RBInfirmerie}) {
        QFont f = rb->font();
        f.setBold(rb == bouton);
        rb->setFont(f);
    }
    // The titles and the row buttons both depend on the mode just stored, so they are refreshed
    // last.
    AppelActualiserTitres();
    AppelActualiserBoutonsLignes();
}

void TFicheSaisieAbsRetParProf::LabelSignalerClick(TLabel* label) {
    // Makes a click on a label or an icon act as a click on its radio button. A null label counts
    // as tag 0, absence; a tag outside 0 to 3 is ignored, since it indexes the array.
    QRadioButton* modes[] = {RBAbsence, RBRetard, RBExclusion, RBInfirmerie};
    const intptr_t tag = label ? label->Tag : 0;
    if (tag < 0 || tag > 3) return;
    modes[tag]->setChecked(true);
    RBSignalerClick(modes[tag]);
}

void TFicheSaisieAbsRetParProf::PanelBitAbsenceClick() { LabelSignalerClick(LabelRBAbsence); }
void TFicheSaisieAbsRetParProf::BtnBitRetardClick() { LabelSignalerClick(LabelRBRetard); }
void TFicheSaisieAbsRetParProf::BtnBitExclusionClick() { LabelSignalerClick(LAbelRBExclusion); }

void TFicheSaisieAbsRetParProf::PanelDureeRetardClick() {
    // Leaves at once if another entry is still open, so that two edit fields are not up together.
    // Otherwise late mode is chosen before the edit, and it stays chosen even if the edit is
    // abandoned.
    if (TesterSaisieEnCours()) return;
    RBRetard->setChecked(true);
    RBSignalerClick(RBRetard);
    TypeToucheDeValidation touche{};
    std::string texte = std::to_string(EtatAppel().DureeRetard);
    const TRect r{0, 0, PanelDureeRetard->Width(), PanelDureeRetard->Height()};
    if (!SaisirDansRectangle(PanelDureeRetard, TTypeDonnee::tdEntier, r, 3, true, true, false, TesterToucheEntree, touche,
                             texte))
        return;
    int32_t minutes = 0;
    // Only a whole number above zero is kept. With 5 in place, typing 0 or letters leaves both the
    // state and the caption at 5.
    if (EssayerTexteEnEntier(texte, minutes) && minutes > 0) {
        EtatAppel().DureeRetard = minutes;
        PanelDureeRetard->SetCaption(std::to_string(minutes));
    }
}

namespace {
// Called for each reason on the walk and reads the current record. It adds to the vector and to
// the combo together, which keeps them in step: combo index i stands for MotifsExclusion[i - 1].
bool AjouterMotifExclusion(void* donnees) {
    auto* f = static_cast<TFicheSaisieAbsRetParProf*>(donnees);
    f->MotifsExclusion.push_back(StockageNumeroRecordCourant(UniteObjetsDossier().Table()));
    f->CBMotifExclusion->addItem(AnsiToQString(ObjetDossierCourant().Libelle.Texte()));
    return false;
}
} // namespace

// Entry 0 is the unspecified reason and has no record, so three reasons take indexes 1 to 3. The
// combo and the vector are cleared together for the same reason, and a missing table leaves just
// entry 0.
void TFicheSaisieAbsRetParProf::AppelRemplirMotifsExclusion() {
    CBMotifExclusion->clear();
    MotifsExclusion.clear();
    CBMotifExclusion->addItem(QCle("EcnAffSaisieAbsRetParProfMotifNonPrecise"));
    if (UniteObjetsDossier().Table()) ObjetsDossierParcourirCategorie(AjouterMotifExclusion, 0, this);
    CBMotifExclusion->setCurrentIndex(0);
}

// Draws a reason with a strip of its colour on the left tenth. In an item 170 wide the strip takes
// 17 pixels and the text runs from 21 to 150. Index 0, or a reason whose record is gone, gets a
// white strip and the unknown-reason text.
void TFicheSaisieAbsRetParProf::CBMotifExclusionDrawItem(TCanvas& c, int indice, const TRect& r, bool) {
    c.Brush.Color = clWhite;
    c.FillRect(r);
    const int largeurCouleur = std::max(1, r.Width() / 10);
    TColor couleur = clWhite;
    std::string texte = CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfMotifNonEncoreConnu");
    if (indice >= 1 && indice <= int(MotifsExclusion.size())) {
        if (const auto o = LireEnregistrement<ObjetDossier>(MotifsExclusion[size_t(indice - 1)])) {
            couleur = TColor(o->Couleur);
            texte = o->Libelle.Texte();
        }
    }
    c.Brush.Color = couleur;
    c.FillRect(TRect{r.Left, r.Top, r.Left + largeurCouleur, r.Bottom});
    c.Brush.Color = clWhite;
    c.Font.SetColor(clBlack);
    // The max keeps the text rectangle from having a negative width when the item is very narrow.
    const TRect t{r.Left + largeurCouleur + 4, r.Top, std::max(r.Left + largeurCouleur + 4, r.Right - 20), r.Bottom};
    c.TextRect(t, t.Left, t.Top + 1, texte);
}

// Choosing a reason also switches to exclusion mode, so the next mark uses it. Index 0, or no
// choice at all, stores 0.
void TFicheSaisieAbsRetParProf::CBMotifExclusionCloseUp() {
    RBExclusion->setChecked(true);
    RBSignalerClick(RBExclusion);
    const int i = CBMotifExclusion->currentIndex();
    EtatAppel().MotifExclusion = i >= 1 && i <= int(MotifsExclusion.size()) ? MotifsExclusion[size_t(i - 1)] : 0;
}

// ---------------------------------------------------------------- the pupil's day, the recap, the tips

void TFicheSaisieAbsRetParProf::BtnAfficherVyxEleveClick() {
    // Flips the state and then sets the button from it, so the two agree whatever the button did
    // on the click. Showing or hiding the panel changes the room left for the list, hence the new
    // widths and then the bounds, which stand over the columns.
    EtatSaisieAppel& e = EtatAppel();
    e.AvecEmploiDuTemps = !e.AvecEmploiDuTemps;
    BtnAfficherVyxEleve->SetDown(e.AvecEmploiDuTemps);
    PanelGrilleVYXEleve->SetVisible(e.AvecEmploiDuTemps);
    BtnAfficherVyxEleve->SetHint(CleSaisieAbsRetParProf(e.AvecEmploiDuTemps ? "EcnAffSaisieAbsRetParProfMasquerVyxEleve"
                                                         : "EcnAffSaisieAbsRetParProfVyxEleve"));
    if (!e.AvecEmploiDuTemps) JourEleveFermer();
    else {
        // The current line is read only when a row is selected; otherwise the grid opens with no
        // pupil.
        const bool choisi = ListeAbsenceEtRetard->Liste->NombreLignesSelectionnees() > 0;
        JourEleveOuvrir(PanelGrilleVYXEleve, choisi ? LigneAppelCourante().Eleve : 0, JourOuvreAppel(), e.Semaine);
    }
    RecalculerLargeurColonnes();
    AppelActualiserBornes(true);
}

void TFicheSaisieAbsRetParProf::BtnAffRecapClick() {
    if (BtnAffRecap->Down()) AfficherRecapAbsence();
    else FermerRecapAbsence();
    // The button is read again here because AfficherRecapAbsence raises it when there is nothing
    // to show, and the hint must match what really opened.
    BtnAffRecap->SetHint(CleSaisieAbsRetParProf(BtnAffRecap->Down() ? "EcnAffSaisieAbsRetParProfRecapAbsenceEnlever"
                                                 : "EcnAffSaisieAbsRetParProfRecapAbsence"));
}

namespace {

// Reads the current line without testing it, so a row must be selected. Both callers check that
// first.
ObjetInfosDiverses ObjetRecapAbsence() {
    ObjetInfosDiverses o;
    o.Eleve = LigneAppelCourante().Eleve;
    o.CoursAppel = EtatAppel().Cours;
    return o;
}

std::string TitreRecapAbsence() {
    std::string nom;
    FormaterNomEleve(LigneAppelCourante().Eleve, 4, nom);
    const auto cours = LireEnregistrement<Cours>(EtatAppel().Cours);
    return CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfAbsencesDe") + " " + nom + " " + CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfAuCoursDe") + " " +
           (cours ? LireLibelleMatiere(cours->Matiere) : std::string());
}

} // namespace

void TFicheSaisieAbsRetParProf::AfficherRecapAbsence() {
    // The recap is about one pupil in the subject of one lesson, so both are needed; without them
    // the button is raised again and no window opens.
    if (ListeAbsenceEtRetard->Liste->NombreLignesSelectionnees() == 0 || EtatAppel().Cours == 0) {
        BtnAffRecap->SetDown(false);
        return;
    }
    // The callback captures this form and is run when the window closes, so the window must not
    // outlive the form. The destructor and the withdrawal from the page both close it first.
    AfficherListeInfoDiverses(kInfosAbsencesMatiere, ObjetRecapAbsence(), PositionRecapAbsence.x(), 0,
                              [this] { ActualiserBoutonSurFermetureFenetreRecapAbsence(); }, false, TitreRecapAbsence(),
                              PositionRecapAbsence.y());
}

void TFicheSaisieAbsRetParProf::FermerRecapAbsence() {
    // The same window serves other kinds of information, so it is closed only when it is showing
    // absences by subject.
    const TFicheListeInfoDiverses* f = FicheListeInfoDiverses();
    if (f && f->Genre == kInfosAbsencesMatiere) FermerListeInfoDiverses(PositionRecapAbsence);
}

void TFicheSaisieAbsRetParProf::ActualiserRecapAbsence() {
    const TFicheListeInfoDiverses* f = FicheListeInfoDiverses();
    // Refills the open window for the newly selected pupil instead of reopening it. A closed
    // window, or one showing another kind of list, is left as it is.
    if (EtatAppel().AffichageCours && ListeInfoDiversesOuverte() && f && f->Genre == kInfosAbsencesMatiere &&
        ListeAbsenceEtRetard->Liste->NombreLignesSelectionnees() > 0)
        RemplirListeInfoDiverses(kInfosAbsencesMatiere, ObjetRecapAbsence(), TitreRecapAbsence());
}

void TFicheSaisieAbsRetParProf::ActualiserBoutonSurFermetureFenetreRecapAbsence() {
    BtnAffRecap->SetDown(false);
    BtnAffRecap->SetHint(CleSaisieAbsRetParProf("EcnAffSaisieAbsRetParProfRecapAbsence"));
}

void TFicheSaisieAbsRetParProf::BtnAfficherAstuceClick() {
    // isHidden looks at the panel's own state, whereas isVisible would also be false when a parent
    // is hidden and would then open tips that are already open.
    const bool montrer = PanelTexte->isHidden();
    PanelTexte->SetVisible(montrer);
    if (montrer) {
        const int largeur = std::max(40, PanelBas1->Width() - PanelTexte->Left() - 4);
        PanelTexte->SetWidth(largeur);
        int y = 2;
        // The width must be fixed with auto-size off; turning it on again then computes the height
        // of the wrapped text at that width. That height places the next label and in the end
        // gives the panel its own.
        for (TLabel* l : {LabelAstuce1, LabelAstuce2, LabelAstuce3}) {
            l->SetAutoSize(false);
            l->SetBounds(4, y, largeur - 8, l->Height());
            l->SetAutoSize(true);
            y += l->Height() + 2;
        }
        PanelTexte->SetHeight(y);
        PanelBas1->SetHeight(y + 20);
    } else PanelBas1->SetHeight(BtnAfficherAstuce->Height() + 3);
    RecalculerLargeurColonnes();
}

void TFicheSaisieAbsRetParProf::AppelRedimensionner() {
    // Open tips must be wrapped again at the new width. Hiding the panel first makes the toggle
    // take its opening branch, which does the whole layout.
    if (!PanelTexte->isHidden()) {
        PanelTexte->Hide();
        BtnAfficherAstuceClick();
    }
    RecalculerLargeurColonnes();
}

// ---------------------------------------------------------------- widths

void TFicheSaisieAbsRetParProf::RecalculerLargeurColonnes() {
    // Shares the width left by the name column among the slots of the day and fits the list's
    // height to its rows. The scroll bars follow from both, and the row buttons and the legend are
    // placed last because they depend on the result.
    TVyxStringList* l = ListeAbsenceEtRetard->Liste;
    const int32_t ppj = PlacesParJourGrille();
    const int lignes = l->RowCount();
    const int ligneV = 1;
    int hauteur = 2 + l->LireHauteurLigne(0) + ligneV;
    for (int i = 1; i < lignes; ++i) hauteur += l->LireHauteurLigne(i) + ligneV;
    const int disponible = std::max(0, PanelFondListe->Height() - 2);
    const bool deborde = hauteur > disponible;
    const int barre = deborde ? 16 : 0;
    const int nom = l->LireLargeurColonneNommee("ColNomEleve");
    // With a panel 1000 wide, a name column of 170, 10 slots and no vertical bar, each slot gets
    // (1000 - 170 - 20) / 10 = 81 pixels. With 40 slots it would be 20, so the minimum of 26
    // applies and a horizontal bar appears.
    int w = ppj > 0 ? (PanelFondListe->Width() - nom - barre - 20) / ppj : 26;
    if (w <= 26) {
        w = 26;
        l->SetScrollBars(deborde ? TScrollStyle::ssBoth : TScrollStyle::ssHorizontal);
    } else l->SetScrollBars(deborde ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
    // Takes off one row at a time so that the list ends on a whole row. With rows of 18 plus a
    // 1-pixel line, 500 of content and 400 available, six rows go and 386 remains. It stops near
    // the header's height if even that does not fit.
    int h = hauteur;
    while (h > disponible && h > l->LireHauteurLigne(0) + 4) h -= l->DefaultRowHeight() + ligneV;
    // A width of exactly 26 means the minimum was applied, since the other branch needs more than
    // 26. It is therefore the sign that 16 pixels are needed for the horizontal bar.
    ListeAbsenceEtRetard->SetBounds(0, 0, PanelFondListe->Width(), std::max(h, l->LireHauteurLigne(0) + 4) + (w == 26 ? 16 : 0));
    for (int32_t s = 1; s <= ppj; ++s) l->EcrireLargeurColonneNommee("ColPas" + std::to_string(s), w);
    l->Invalidate();
    AppelPlacerBoutonsLignes();
    PanelLegende->SetWidth(std::max(1, nom - 15));
}

void TFicheSaisieAbsRetParProf::PanelListeResize() {
    // The widths come first because the bounds are placed over the slot columns.
    RecalculerLargeurColonnes();
    AppelActualiserBornes(false);
}

// ---------------------------------------------------------------- the docking

namespace {

// Describes how the page is docked and undocked. It keeps the addresses of the form pointer and of
// the Ouvert flag, so the state is reset by assigning to it and must not be replaced by another
// object.
TEcranAncre<TFicheSaisieAbsRetParProf> ecranAppel = [] {
    using F = TFicheSaisieAbsRetParProf;
    TEcranAncre<F> e(&gFiche, &EtatAppel().Ouvert);
    e.Panneaux = {&F::PanelSaisieAbsences};
    e.Masquer = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        // The reasons are saved before they are set to zero, and the mode is set before FormCreate
        // builds the screen. SurRetirer puts the two reasons back.
        gMotifAbsenceAvant = MotifAbsenceChoisiGrille();
        gMotifRetardAvant = MotifRetardChoisiGrille();
        MotifAbsenceChoisiGrille() = 0;
        MotifRetardChoisiGrille() = 0;
        DefinirModeCourantAbsences(kModeSaisieProfesseur);
        f.FormCreate();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // Must come before the refresh at the end, which does nothing unless the absence page is
        // in this mode.
        DefinirModeCourantAbsences(kModeSaisieProfesseur);
        f.PanelSaisieAbsences->Show();
        // The button panel belongs to the absence page and is only lent. Qt hides a widget when
        // its parent changes, hence the show. SurRendre must hand it back before this form is
        // deleted, or it would be deleted along with its new parent.
        if (QWidget* boutons = PanneauBoutonsAbsences()) {
            boutons->setParent(f.PanelBoutonsAffichage);
            boutons->move(0, 0);
            f.PanelBoutonsAffichage->SetWidth(std::max(40, boutons->width()));
            boutons->show();
        }
        f.AppelActualiserListe();
    };
    e.SurRetirer = [](F& f) {
        // the window's close routine names this form: it goes first
        f.FermerRecapAbsence();
        f.BtnAffRecap->SetDown(false);
        // The question needs the current lesson and the box, so it comes before SurRendre sets the
        // lesson to 0.
        f.AppelConfirmerAppelTermine();
        MotifAbsenceChoisiGrille() = gMotifAbsenceAvant;
        MotifRetardChoisiGrille() = gMotifRetardAvant;
        f.LibererBoutonsLignes();
    };
    e.SurRendre = [](F& f) {
        RendrePanneauBoutonsAbsences();
        LibererGrilleSemaine(f.GrilleVyxProf);
        EtatAppel().Cours = 0;
        // The mode is cleared only if it is still this one, so that a mode already set by another
        // page is kept.
        if (ModeCourantAbsences() == kModeSaisieProfesseur) DefinirModeCourantAbsences(0);
        GrilleAbsenceLibererCellules(GrilleEcranAbsences());
        GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), {});
        LignesAppelLibererTable();
        ClassesGroupesAppelLibererTables();
        JourEleveFermer();
        // A selection made of week 53 alone is replaced by week 52 on leaving. The whole set is
        // compared, so a selection that holds 53 among other weeks is not touched.
        TypeDomaineHebdomadaire s53{};
        s53.Ajouter(53);
        if (SemainesGrilleAbsence() == s53) {
            SemainesGrilleAbsence() = TypeDomaineHebdomadaire{};
            SemainesGrilleAbsence().Ajouter(52);
        }
        // Infirmary mode is not carried over to the next opening, which starts on absence; the
        // other three modes are kept.
        if (EtatAppel().ModeSaisie == kAppelInfirmerie) EtatAppel().ModeSaisie = kAppelAbsence;
    };
    return e;
}();

} // namespace

void AppelActiver(QWidget* hote) {
    // Does nothing when the screen is open or the mode is already current, so a repeated call does
    // not save the zeroed reasons over the real ones.
    if (EtatAppel().Ouvert || ModeCourantAbsences() == kModeSaisieProfesseur) return;
    ecranAppel.Afficher(hote);
}

void AppelDesactiver() {
    // Needs both the open screen and its mode, so a late or repeated call does not undock what
    // another page now shows.
    if (!EtatAppel().Ouvert || ModeCourantAbsences() != kModeSaisieProfesseur) return;
    ecranAppel.Retirer();
}

void AppelActualiserListe() {
    // With no form on display this does nothing, so the absence page may ask for a refresh at any
    // time.
    if (TFicheSaisieAbsRetParProf* f = ecranAppel.FicheAffichee()) f->AppelActualiserListe();
}

void AppelRedimensionner() {
    if (TFicheSaisieAbsRetParProf* f = ecranAppel.FicheAffichee()) f->AppelRedimensionner();
}

void AppelAjouterAbsencePlage() {
    TFicheSaisieAbsRetParProf* f = ecranAppel.FicheAffichee();
    // Tests the rights again rather than relying on the command being greyed, and adds
    // SaisiePermise, which is false for a teacher outside the school calendar.
    if (!f || !EcranAppelAffiche() || EnConsultation() || !EtatAppel().SaisiePermise) return;
    f->AppelAjouterAbsencePlage();
}

void TFicheSaisieAbsRetParProf::AppelAjouterAbsencePlage() {
    AppelSaisirPlageEleve();
    AppelApresSaisie(true);
}

// Clears the state, then registers the page under its mode number and adds the range command to
// the edit menu. The callbacks are free functions that look up the form when they run, so they can
// be registered before any form exists.
void InitialiserSaisieAppel() {
    EtatAppel() = {};
    TVueCoquille mode;
    mode.Couleur = uint32_t(kCouleurTitreAppel);
    mode.Activer = [](QWidget* hote, int32_t) { AppelActiver(hote); };
    mode.Desactiver = [] { AppelDesactiver(); };
    mode.Actualiser = [](int32_t) { AppelActualiserListe(); };
    mode.Redimensionner = [] { AppelRedimensionner(); };
    InscrireModeAbsences(kModeSaisieProfesseur, std::move(mode));
    RegistreCoquille().AjouterCommande({"CmdAjouterAbsenceParProf", "FenCmdAjouterAbsenceParProf", "MenuEdition", 40, 0, -1,
                                        0, [](int32_t) { AppelAjouterAbsencePlage(); },
                                        [] { return EcranAppelAffiche() && !EnConsultation(); }});
}

void FinaliserSaisieAppel() {
    // The screen goes first because its callbacks and the form's destructor still read the state;
    // clearing it earlier would make FormDestroy act on reset values.
    ecranAppel.Finaliser();
    EtatAppel() = {};
}

} // namespace tvl
