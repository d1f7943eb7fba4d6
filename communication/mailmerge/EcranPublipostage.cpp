/*
 * Builds the mail-merge screen for absences and lateness, and ties its list, criteria panel and
 * contacts panel to one refresh. Their callbacks go through ActualiserListePublipostage, which
 * finds the displayed form with FichePublipostage and runs Actualiser: rows first, then titles,
 * buttons and criteria controls. Disposer handles geometry separately. The global ModePublipostage
 * (1 a day, 2 a period, 3 companies, 4 the follow-up view) steers nearly every step, so it is
 * settled before the form is built. AfficherPanelPublipostage defines the row table and borrows
 * shared panels, and RetirerPanelPublipostage gives them back. The end of the code registers the
 * menu commands, the page and the follow-up view with the shell.
 */
#include "communication/mailmerge/EcranPublipostage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <cmath>

#include "communication/mailmerge/CriteresPublipostage.h"
#include "communication/mailmerge/FicheLancementPublipostage.h"
#include "communication/mailmerge/FicheLancementSMS.h"
#include "communication/mailmerge/ListePublipostage.h"
#include "communication/mailmerge/VoletContactsPublipostage.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "communication/archive/ConteneurCommunication.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/StdCtrls.h"
#include "print/dialogs/ChoixDate.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/followup/CellulesSuivis.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "tables/NumerosTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/viescolaire/FiltresVieScolaire.h"

namespace tvl {

namespace {

// Qt clears this pointer by itself when the host destroys the form as its child, so a later lookup
// finds null rather than a dead object.
QPointer<TFicheAffPublipostage> ficheEcranPublipostage;
// Raised before the form is constructed and lowered first when it is withdrawn. FichePublipostage
// needs both this flag and the pointer.
bool afficheEcranPublipostage = false;
// kept between openings for the whole run
bool parametresMasquesEcran = true;
// Read when a form is built and written back when it is withdrawn, whereas parametresMasquesEcran
// is updated at each toggle.
bool afficherContactsEcran = true;
// the period chooser docked by this opening (another screen may hold it)
bool periodeAncreeEcran = false;
// the follow-up view's strip of buttons, lent in mode 4
QPointer<QWidget> boutonsSuiviEcran;

// The time of day is cut off so that the result compares with whole calendar days.
// AujourdhuiPeriodes, when set, takes precedence over the clock.
double AujourdhuiEcran() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant()); }
bool Entreprises() { return AdministrationEcrans.ActiviteEntreprises(); }
// A launch over the ticked rows (the letters', the SMS'); the display positions of the rows it
// covered given back.
bool LancerSurLignesEcran(const std::function<bool(LongSet&)>& lancer, std::vector<uint32_t>& traitees) {
    LongSet r;
    LongSetInitialiser(r);
    const bool valide = lancer(r);
    // The set is indexed from 1 to Nombre, and its entries are copied out before it is released.
    // The copy happens even when the launch answers false; both callers then return without using
    // the positions.
    for (uint32_t i = 1; i <= r.Nombre; ++i) traitees.push_back(r[i]);
    LongSetLiberer(r);
    return valide;
}
bool SaisieSeule() { return AdministrationEcrans.EstUtilisateurSaisieAbsences(); }

// Saves the table's current row and restores it on every exit from the scope. Code that moves
// through the rows with PublipostageAllerALaLigne needs it, because the current row is shared
// state.
struct GardeLignesEcran {
    GardeLignesEcran() { PublipostageSauverPosition(); }
    ~GardeLignesEcran() { PublipostageRestaurerPosition(); }
};

std::string TexteJour(double jour) {
    // Day 0 is 30 December 1899 and the conversion to an integer drops the time, so 45000.75 gives
    // 15/03/2023.
    return QDate(1899, 12, 30).addDays(qint64(jour)).toString("dd/MM/yyyy").toStdString();
}

// The mode buttons' glyphs: a day's sheet, a sheet of weeks, a briefcase.
QImage GlypheMode(int tag) {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(40, 40, 40));
    // The briefcase is drawn and returned here; the two other glyphs share the sheet and its red
    // band below.
    if (tag == 2) {
        p.setBrush(QColor(150, 90, 40));
        p.drawRect(1, 5, 13, 9);
        p.setBrush(Qt::NoBrush);
        p.drawRect(5, 2, 5, 3);
        p.drawLine(1, 9, 14, 9);
        return img;
    }
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(200, 40, 40));
    if (tag == 0) {
        p.fillRect(6, 8, 4, 4, QColor(0, 0, 160));
        return img;
    }
    // Two rows (y 8 and 11) of four small squares (x 3, 6, 9 and 12) make up the sheet of weeks.
    for (int y = 8; y <= 12; y += 3)
        for (int x = 3; x <= 12; x += 3) p.fillRect(x, y, 2, 2, QColor(0, 0, 160));
    return img;
}

TVyxSpeedButton* BoutonMode(QWidget* parent, const char* nom, int tag, const char* cle) {
    TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(parent, nom);
    // The three mode buttons share one group, so pressing one releases the others. All of them may
    // be up at once, which mode 4 needs because none of them stands for it.
    b->GroupIndex = 1;
    b->SetAllowAllUp(true);
    if (tag == 2) {
        // the internship button's glyph is a resource of its own name
        constexpr char kGlypheStage[] = "AffichagePublipostageMaitreStage";
        // The drawn glyph is registered only when the name yields no bitmap, so a resource already
        // registered under that name is used instead, and a second opening registers nothing.
        if (vcl::LoadResource(kGlypheStage, vcl::TResourceType::Bitmap).isNull())
            vcl::RegisterResource(kGlypheStage, vcl::TResourceType::Bitmap, [] { return GlypheMode(2); });
        b->SetGlyph(vcl::LoadResource(kGlypheStage, vcl::TResourceType::Bitmap));
    } else {
        b->SetGlyph(GlypheMode(tag));
    }
    b->setToolTip(vcl::AnsiToQString(TraduireCle(cle)));
    // The tag travels as a dynamic property: the click handler reads it back and derives the mode
    // as tag plus one.
    b->setProperty("tag", tag);
    b->SetBounds(0, 0, 21, 20);
    return b;
}

// Our labels give the layouts no size of their own: as wide as their text.
void LargeurDuTexte(vcl::TLabel* l) {
    l->setMinimumSize(l->fontMetrics().horizontalAdvance(vcl::AnsiToQString(l->Caption())) + 4, l->fontMetrics().height() + 2);
}

TVyxPanel* Panneau(QWidget* parent, const char* nom) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

// Mode 4: the pupils of the panel's rows that are selected, in the panel's order.
std::vector<uint32_t> ElevesChoisisEcran() {
    // The displayed rows drive the loop, so a pupil who is selected but not displayed is left out.
    // With rows 5, 3, 8 displayed and 8, 5 selected, the result is 5, 8.
    const std::vector<uint32_t>& courants = ElevesCourants();
    std::vector<uint32_t> eleves;
    for (uint32_t e : ElevesAffichesPanelEleves())
        if (std::find(courants.begin(), courants.end(), e) != courants.end()) eleves.push_back(e);
    return eleves;
}

} // namespace

std::string CleTitrePublipostage(uint8_t mode) {
    switch (mode) {
    case 1: return "EcnAffPublipostageTitrePublipostageJour";
    case 3: return "EcnAffPublipostageTitrePublipostageEntreprise";
    case 4: return "EcnAffPublipostageTitrePublipostagePeriodeSelectionnee";
    // Mode 2 takes this key, as does any value without a case of its own.
    default: return "EcnAffPublipostageTitrePublipostagePeriode";
    }
}

std::string CleTitreListePublipostage(uint8_t mode, uint8_t genres) {
    // The index is the bit mask of kinds: 1 absences, 2 lateness, 4 meals. Mode 1 with mask 3
    // gives EcnAffPublipostageTitreJourAbsRet. An empty mask shares the title of absences, and
    // masking with 7 keeps the index inside the eight entries.
    static const char* const kSuffixes[8] = {"Absence", "Absence", "Retard", "AbsRet", "AbsenceRepas", "AbsAR", "RetAR", "AbsRetAR"};
    std::string cle = "EcnAffPublipostageTitre";
    cle += mode == 1 ? "Jour" : "Tous";
    cle += kSuffixes[genres & 7];
    return cle;
}

double JourParDefautPublipostage(double aujourdhui, double dernierJour) {
    // Once the year is over, its last day is proposed: today 45500 with last day 45480 gives
    // 45480. A last day of 0 counts as not set and leaves today unchanged.
    return dernierJour > 0 && aujourdhui > dernierJour ? dernierJour : aujourdhui;
}

void InitialiserGenresPublipostage() { GenresPublipostage = GenresDuChoixPublipostage(VieScolaire.GenreEvenement, GenresPublipostage); }

int LargeurBoutonsModesPublipostage(const std::vector<int>& largeursVisibles) {
    // A gap of 3 stands before the first button and after each one: two buttons of 21 give 3 + 24
    // + 24 = 51, and no visible button gives 3.
    int l = 3;
    for (int w : largeursVisibles) l += w + 3;
    return l;
}

// Creates the widgets and wires the callbacks but fills no rows; the first Actualiser comes from
// AfficherPanelPublipostage. ModePublipostage must already have its final value, since the class
// combo is filled here only in mode 4.
TFicheAffPublipostage::TFicheAffPublipostage(QWidget* parent) : QWidget(parent) {
    setObjectName("FicheAffPublipostage");
    auto* racine = new QVBoxLayout(this);
    racine->setContentsMargins(0, 0, 0, 0);
    PanelPublipostage = Panneau(this, "PanelPublipostage");
    racine->addWidget(PanelPublipostage);
    auto* col = new QVBoxLayout(PanelPublipostage);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);

    PanelTitre = vcl::Child<TVyxPanel>(PanelPublipostage, "PanelTitre");
    PanelTitre->setFixedHeight(20);
    auto* titre = new QHBoxLayout(PanelTitre);
    titre->setContentsMargins(2, 0, 2, 0);
    titre->setSpacing(8);
    LabelTitre = vcl::Child<vcl::TLabel>(PanelTitre, "LabelTitre");
    DTDuJour = vcl::Child<vcl::TLabel>(PanelTitre, "DTDuJour");
    DTDuJour->OnDblClick = [this](vcl::TObject*) { DTDuJourDblClick(); };
    PanelBoutons = Panneau(PanelTitre, "PanelBoutons");
    PanelBoutons->setFixedHeight(20);
    BtnAbsenceDuJour = BoutonMode(PanelBoutons, "BtnAbsenceDuJour", 0, "EcnAffPublipostageBtnAbsenceDuJour");
    BtnToutesAbsences = BoutonMode(PanelBoutons, "BtnToutesAbsences", 1, "EcnAffPublipostageBtnToutesAbsences");
    BtnAbsencesEntreprise = BoutonMode(PanelBoutons, "BtnAbsencesEntreprise", 2, "EcnAffPublipostageBtnEntreprise");
    for (TVyxSpeedButton* b : {BtnAbsenceDuJour, BtnToutesAbsences, BtnAbsencesEntreprise}) {
        // The button pointer is captured by value because the loop variable no longer exists when
        // the click comes.
        b->OnClick = [this, b](vcl::TObject*) { BtnSelectionAbsenceDuJourClick(b->property("tag").toInt()); };
        b->setVisible(!SaisieSeule());
    }

    auto* corps = new QHBoxLayout;
    corps->setContentsMargins(0, 0, 0, 0);
    corps->setSpacing(2);
    col->addLayout(corps, 1);
    PanelListeEleveEtClasse = Panneau(PanelPublipostage, "PanelListeEleveEtClasse");
    auto* gauche = new QVBoxLayout(PanelListeEleveEtClasse);
    gauche->setContentsMargins(0, 0, 0, 0);
    gauche->setSpacing(2);
    PanelComboClasse = Panneau(PanelListeEleveEtClasse, "PanelComboClasse");
    auto* combos = new QVBoxLayout(PanelComboClasse);
    combos->setContentsMargins(2, 2, 2, 2);
    combos->setSpacing(2);
    CBClasses = vcl::Child<QComboBox>(PanelComboClasse, "CBClasses");
    combos->addWidget(CBClasses);
    // The activated signal comes from a user's choice only, so filling the combo or setting its
    // index in code starts no refresh.
    QObject::connect(CBClasses, &QComboBox::activated, this, [this](int) { CBClassesChange(); });
    PanelListeEleve = Panneau(PanelListeEleveEtClasse, "PanelListeEleve");
    // the pupil panel fills it
    MarquerEmplacementPanelEleves(PanelListeEleve);
    gauche->addWidget(PanelComboClasse);
    gauche->addWidget(PanelListeEleve, 1);
    corps->addWidget(PanelListeEleveEtClasse);
    PanelListePublipostage = Panneau(PanelPublipostage, "PanelListePublipostage");
    corps->addWidget(PanelListePublipostage, 1);
    auto* droite = new QVBoxLayout(PanelListePublipostage);
    droite->setContentsMargins(0, 0, 0, 0);
    droite->setSpacing(2);

    LabelTitreListeAbsence = vcl::Child<vcl::TLabel>(PanelListePublipostage, "LabelTitreListeAbsence");
    // Must exist before the title line, which takes its check box. Once that line joins the
    // column, Qt makes the box a child of PanelListePublipostage, so it does not vanish when the
    // contacts panel is hidden.
    Contacts = new TVoletContactsPublipostage(PanelListePublipostage);
    auto* ligneTitre = new QHBoxLayout;
    ligneTitre->addWidget(LabelTitreListeAbsence, 1);
    ligneTitre->addWidget(Contacts->CBAfficherContacts);
    droite->addLayout(ligneTitre);

    Liste = new TListePublipostage(PanelListePublipostage);
    auto* listes = new QHBoxLayout;
    listes->addWidget(Liste, 1);
    listes->addWidget(Contacts);
    droite->addLayout(listes, 1);

    Criteres = new TVoletCriteresPublipostage(PanelListePublipostage);
    droite->addWidget(Criteres);
    // the period chooser's host stands in the title bar, the kind combo of mode 4 beside the classes
    PanelPeriode = Criteres->PanelPeriode;
    // The new parent also takes ownership. Criteres keeps its own pointer to the panel, which
    // stays valid as long as the form lives.
    PanelPeriode->setParent(PanelTitre);
    PanelPeriode->setFixedSize(430, 20);
    ComboBoxAbsence = Criteres->ComboBoxAbsence;
    ComboBoxAbsence->setParent(PanelComboClasse);
    combos->addWidget(ComboBoxAbsence);
    titre->addWidget(LabelTitre, 0, Qt::AlignVCenter);
    titre->addWidget(DTDuJour, 0, Qt::AlignVCenter);
    titre->addWidget(PanelPeriode);
    titre->addStretch(1);
    titre->addWidget(PanelBoutons);
    // The body is already in the column, so index 0 is what places the title bar above it.
    col->insertWidget(0, PanelTitre);

    // the bottom buttons at the right of the bottom line, the kinds bar at its left
    PanelBoutonsBas = Criteres->PanelBoutonsBas;
    Criteres->PanelChoixAbsenceOuRetard->setParent(Criteres->PanelBas);
    Criteres->PanelChoixAbsenceOuRetard->SetLeft(0);
    BtnAffichageParametres = Criteres->BtnAffichageParametres;
    BtnAffichageParametres->setParent(PanelBoutonsBas);
    BtnAffichageParametres->SetBounds(0, 0, 160, 24);
    BtnAffichageParametres->OnClick = [this](vcl::TObject*) { BtnAffichageParametresClick(); };
    BtnPublipostage = vcl::Child<TVyxSpeedButton>(PanelBoutonsBas, "BtnPublipostage");
    BtnPublipostage->SetCaption(TraduireCle("EcnAffPublipostageLancerPublipostage"));
    BtnPublipostage->SetBounds(2, 2, 170, 24);
    BtnPublipostage->setEnabled(false);
    BtnPublipostage->OnClick = [this](vcl::TObject*) { BtnPublipostageClick(); };
    BtnEnvoiSMS = vcl::Child<TVyxSpeedButton>(PanelBoutonsBas, "BtnEnvoiSMS");
    BtnEnvoiSMS->SetCaption(TraduireCle("EcnAffPublipostageEnvoiDesSMS"));
    BtnEnvoiSMS->SetBounds(0, 0, 130, 24);
    BtnEnvoiSMS->setEnabled(false);
    BtnEnvoiSMS->setVisible(false);
    BtnEnvoiSMS->OnClick = [this](vcl::TObject*) { BtnEnvoiSMSClick(); };
    // Set only when still 0, so a day chosen earlier in the run survives closing and reopening the
    // screen.
    if (DateDuJourPublipostage == 0) DateDuJourPublipostage = JourParDefautPublipostage(AujourdhuiEcran(), LireCalendrier().DernierJour);
    Criteres->ParametresMasques = parametresMasquesEcran;
    Contacts->AfficherContacts = afficherContactsEcran;

    // Captures nothing and looks the form up at call time. A refresh asked for during construction
    // or after withdrawal therefore finds no form and does nothing.
    const auto actualiser = [] { ActualiserListePublipostage(); };
    Criteres->ActualiserListe = actualiser;
    Criteres->Redimensionner = [this] { Disposer(); };
    Liste->ActualiserListePublipostage = actualiser;
    // Lets the two launch buttons follow the list's counts without the row rebuild that Actualiser
    // would cost.
    Liste->SurCompteurs = [this](uint32_t courriers, uint32_t sms) {
        BtnPublipostage->setEnabled(courriers > 0);
        BtnEnvoiSMS->setEnabled(sms > 0);
    };
    // A new selection changes what the criteria and contacts panels show but not the rows, so no
    // refresh of the list is started here.
    Liste->SurSelectionChangee = [this] {
        Criteres->ActualiserVisibiliteCriteres();
        Contacts->ActualiserContacts();
    };
    Contacts->ActualiserListePublipostage = actualiser;
    Contacts->Redimensionner = [this] { Disposer(); };
    Contacts->ElevesDesLignesChoisies = [this] {
        std::vector<uint32_t> eleves;
        // Each step below moves the table's current row; the guard puts it back on return.
        GardeLignesEcran garde;
        for (uint32_t p : Liste->LignesSelectionnees())
            if (PublipostageAllerALaLigne(p))
                eleves.push_back(NumeroALaPosition(UniteEleves(), LignePublipostageCourante().Eleve, 2));
        return eleves;
    };

    // Testing once is enough: the mode buttons only lead to modes 1 to 3, so a form never enters
    // mode 4 after its construction.
    if (ModePublipostage == 4) {
        // the classes' combo works on the class selection of the resources
        ClassesInitialiserSelectionCourante(ClasseMemoriseeComboBox);
        RemplirComboClassesOuGroupes(0, CBClasses);
    }
}

void TFicheAffPublipostage::CBClassesChange() {
    // A combo without a current entry answers -1, which is brought to 0. The class choice must be
    // applied before the pupil panel is refreshed, and the panel before Actualiser, which reads
    // the chosen pupils from it.
    AppliquerComboClassesOuGroupes(0, std::max(0, CBClasses->currentIndex()));
    ActualiserPanelElevesSelection(true);
    Actualiser();
}

void TFicheAffPublipostage::BtnAffichageParametresClick() {
    // Flips the panel's setting and stores the result for the next opening in one statement.
    parametresMasquesEcran = Criteres->ParametresMasques = !Criteres->ParametresMasques;
    Criteres->ActualiserVisibiliteCriteres();
    Disposer();
}

void TFicheAffPublipostage::PanelPublipostagePreResize() {
    // In mode 4 the height is left alone, because Disposer enlarges the bar to fit the follow-up
    // view's buttons.
    if (ModePublipostage != 4) PanelTitre->setFixedHeight(20);
    Disposer();
}

void TFicheAffPublipostage::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    PanelPublipostagePreResize();
}

void TFicheAffPublipostage::BtnSelectionAbsenceDuJourClick(int tag) {
    // Tags 0, 1 and 2 give modes 1, 2 and 3. It is set first because the columns, the titles and
    // the refresh all read it.
    ModePublipostage = uint8_t(tag + 1);
    // As all buttons may be up, a click on the pressed one could release it; setting each by its
    // tag keeps the current mode's button down.
    for (TVyxSpeedButton* b : {BtnAbsenceDuJour, BtnToutesAbsences, BtnAbsencesEntreprise})
        b->SetDown(b->property("tag").toInt() == tag);
    // Selected positions lose their meaning when the rows are rebuilt, so the selection is emptied
    // first and ReselectionnerLignesPublipostage runs only once Actualiser has produced the new
    // rows.
    Liste->ListePublipostage->ViderSelection();
    Liste->DeclarerColonnesPublipostage();
    Actualiser();
    Liste->ReselectionnerLignesPublipostage();
    Liste->PanelListesPostResize(Liste->width());
    Criteres->ActualiserVisibiliteCriteres();
    // The contacts panel holds its own copy of the mode, which has to be current before
    // ActualiserContacts.
    Contacts->Mode = ModePublipostage;
    Contacts->ActualiserContacts();
    Disposer();
}

void TFicheAffPublipostage::BtnPublipostageClick() {
    std::vector<uint32_t> traitees;
    const bool stage = ModePublipostage == 3;
    // A launch that answers false leaves the list, its selection and the buttons untouched.
    if (!LancerSurLignesEcran(
            [stage](LongSet& r) { return LancerPublipostage(r, TraduireCle("EcnPublipostagePublipostageDesAbsencesEtRetards"), stage); },
            traitees))
        return;
    ApresLancement(traitees);
}

void TFicheAffPublipostage::BtnEnvoiSMSClick() {
    std::vector<uint32_t> envoyees;
    if (!LancerSurLignesEcran(LancerEnvoiSMS, envoyees)) return;
    ApresLancement(envoyees);
}

void TFicheAffPublipostage::ApresLancement(const std::vector<uint32_t>& traitees) {
    // the rows written about stay selected through the refresh, which selects the remembered events
    Liste->ListePublipostage->ViderSelection();
    for (const uint32_t p : traitees) Liste->ListePublipostage->SelectionnerLigne(int(p));
    // Called by hand after the selection made in code, so that the list remembers the events
    // behind these rows. It has to precede Actualiser: the positions in traitees refer to the rows
    // before the rebuild.
    Liste->ListePublipostageSurSelection();
    Actualiser();
    Criteres->ActualiserVisibiliteCriteres();
    Contacts->ActualiserContacts();
}

void TFicheAffPublipostage::DTDuJourDblClick() {
    const CalendrierBase c = LireCalendrier();
    const QPoint coin = DTDuJour->mapToGlobal(QPoint(DTDuJour->width(), 0));
    // The chooser works on a local copy, so a cancelled choice leaves the screen's day as it was.
    TDateTime date = DateDuJourPublipostage;
    // The latest day offered is the earlier of today and the year's last day, or simply today when
    // the last day is 0.
    const double dernier = c.DernierJour > 0 ? std::min(AujourdhuiEcran(), c.DernierJour) : AujourdhuiEcran();
    if (!ChoisirDate(TraduireCle("EcnSaisiePunitionDate"), {coin.x(), coin.y()}, date, c.PremierJour, dernier, 0)) return;
    DateDuJourPublipostage = date;
    Actualiser();
}

// Rebuilds the rows and then everything that depends on them. The mode, the kinds and, in mode 4,
// the pupils must be settled before the rebuild, while counts, captions and button states are read
// after it.
void TFicheAffPublipostage::Actualiser() {
    if (ModePublipostage == 1 && DateDuJourPublipostage == 0)
        DateDuJourPublipostage = JourParDefautPublipostage(AujourdhuiEcran(), LireCalendrier().DernierJour);
    DTDuJour->SetCaption("  " + TexteJour(DateDuJourPublipostage));
    DTDuJour->setVisible(ModePublipostage == 1);
    LabelTitre->SetCaption("  " + TraduireCle(CleTitrePublipostage(ModePublipostage)) + (ModePublipostage == 1 ? " " : ""));
    LargeurDuTexte(LabelTitre);
    LargeurDuTexte(DTDuJour);
    if (ModePublipostage == 3) {
        // Companies have no meal rows, so the meal bit is cleared. Lateness with meals (6) becomes
        // lateness (2), and meals alone (4) would leave nothing, so absences are put back.
        GenresPublipostage &= uint8_t(~kFiltrePublipostageRepas);
        if (GenresPublipostage == 0) GenresPublipostage = kFiltrePublipostageAbsences;
    }
    // The pupils are taken again from the panel at each refresh, since the rebuild below uses this
    // list in mode 4.
    if (ModePublipostage == 4) ElevesPublipostage = ElevesChoisisEcran();
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [this] { Liste->Reconstruire(); });
    LabelTitreListeAbsence->SetCaption("  " + TraduireCle(CleTitreListePublipostage(ModePublipostage, GenresPublipostage)) + " " +
                                       std::to_string(PublipostageNombreLignes()));
    LargeurDuTexte(LabelTitreListeAbsence);
    // in mode 4 the follow-up view's buttons take the mode buttons' place
    BtnAbsencesEntreprise->setVisible(Entreprises() && !SaisieSeule() && ModePublipostage != 4);
    BtnPublipostage->setEnabled(PublipostageCompterCourriers() > 0);
    BtnPublipostage->setVisible(AdministrationEcrans.AutorisePublipostage());
    BtnEnvoiSMS->setEnabled(PublipostageCompterSMS() > 0);
    BtnEnvoiSMS->setVisible(SMSPublipostagePossible());
    // Comes after the mode 3 correction so that the kind boxes show the mask actually used, and
    // before the height is adjusted, because the criteria shown decide where the bottom line lies.
    Criteres->ActualiserChoixGenres();
    AjusterHauteurCriteres();
}

void TFicheAffPublipostage::AjusterHauteurCriteres() {
    // the criteria and the bottom line below them, whole, whatever the mode hides
    Criteres->PanelBas->SetWidth(Criteres->width());
    // The height is measured from the bottom line's lower edge: a top of 150 and a height of 26
    // give 176.
    Criteres->setFixedHeight(Criteres->PanelBas->Top() + Criteres->PanelBas->Height());
}

// Places the widgets by hand without touching the rows, so it can run at each resize. It relies on
// the visibility set by Actualiser and AfficherPanelPublipostage.
void TFicheAffPublipostage::Disposer() {
    if (!Entreprises()) BtnAbsencesEntreprise->SetDown(false);
    if (ModePublipostage == 4) {
        PanelBoutons->setFixedWidth(85);
        // The strip is only borrowed: it is sized here while it still exists and is docked in this
        // bar, and left alone otherwise.
        if (QWidget* b = boutonsSuiviEcran.data(); b && b->parentWidget() == PanelBoutons) {
            // the follow-ups' buttons are taller than the mode buttons: the bar grows to show them whole
            const int h = std::max(20, b->height());
            PanelTitre->setFixedHeight(h);
            PanelBoutons->setFixedHeight(h);
            b->setGeometry(0, 0, 85, h);
        }
        DimensionnerPanelElevesSelection();
    } else {
        std::vector<int> largeurs;
        int x = 3;
        for (TVyxSpeedButton* b : {BtnAbsenceDuJour, BtnToutesAbsences, BtnAbsencesEntreprise}) {
            b->SetBounds(x, 0, b->Width(), PanelBoutons->height());
            // isVisibleTo asks whether the button would show if its panel did. isVisible would be
            // false for each button until the form itself is on screen, and the bar would shrink
            // to nothing. A hidden button leaves x unchanged, so the next one takes its place.
            if (!b->isVisibleTo(PanelBoutons)) continue;
            largeurs.push_back(b->Width());
            x += b->Width() + 3;
        }
        PanelBoutons->setFixedWidth(LargeurBoutonsModesPublipostage(largeurs));
    }
    // the bottom buttons from the left of their panel, the panel at the right of the bottom line
    int x = 0;
    for (TVyxSpeedButton* b : {BtnAffichageParametres, BtnEnvoiSMS, BtnPublipostage}) {
        if (!b->isVisibleTo(PanelBoutonsBas)) continue;
        // With the SMS button hidden, widths of 160 and 170 put the buttons at 0 and 163 and leave
        // x at 336.
        b->SetBounds(x, 0, b->Width(), PanelBoutonsBas->Height());
        x += b->Width() + 3;
    }
    // Must come before the right alignment below, which uses the width this call gives to
    // PanelBas.
    AjusterHauteurCriteres();
    // Removes the gap after the last button, 336 becoming 333; the floor of 0 covers the case
    // where no button is visible and x is still 0.
    PanelBoutonsBas->SetWidth(std::max(0, x - 3));
    // Keeps 9 free at the right: a line of 900 with a panel of 333 gives 558. In a line too narrow
    // for that, the panel starts at 0.
    PanelBoutonsBas->SetLeft(std::max(0, Criteres->PanelBas->Width() - PanelBoutonsBas->Width() - 9));
    // Contacts take room beside the list in mode 1 only, though the user's choice is kept through
    // the other modes.
    Liste->AvecContacts = ModePublipostage == 1 && Contacts->AfficherContacts;
    Liste->PanelListesPostResize(Liste->width());
}

// Null while the screen is withdrawn and also during the form's constructor, since the pointer is
// assigned after it. Callers must test the result.
TFicheAffPublipostage* FichePublipostage() { return afficheEcranPublipostage ? ficheEcranPublipostage.data() : nullptr; }

bool SMSPublipostagePossible() {
    return !AdministrationEcrans.AccesConsultation() && ModePublipostage == 1 && AdministrationEcrans.ActiviteSMS() &&
           AdministrationEcrans.AutoriseEnvoiSMSAbsences();
}

void AfficherPanelPublipostage(QWidget* hote) {
    // A second activation while the screen is displayed is ignored; RetirerPanelPublipostage has
    // to run before it can open in another host.
    if (afficheEcranPublipostage || !hote) return;
    delete ficheEcranPublipostage.data();
    // The mode survives from the previous opening, so it is corrected here. The follow-up view or
    // page imposes 4; elsewhere a leftover 4 falls back to 1, as does any mode for a user limited
    // to entering absences. Mode 3 without the company activity then becomes 2.
    if (VueSuiviCourante() == kVueSuiviPublipostage || PageVieScolaireCourante() == kPageSuivi) ModePublipostage = 4;
    else if (ModePublipostage == 4 || SaisieSeule()) ModePublipostage = 1;
    if (ModePublipostage == 3 && !Entreprises()) ModePublipostage = 2;
    AppelDepuisPublipostage = true;
    afficheEcranPublipostage = true;
    InitialiserGenresPublipostage();
    // Defined before the form exists, because the list works on this table;
    // RetirerPanelPublipostage releases it.
    PublipostageDefinirTable();
    auto* f = new TFicheAffPublipostage(hote);
    ficheEcranPublipostage = f;
    // Handlers of the criteria panel that change rows stay inactive while the controls are first
    // filled, and are turned on again after the first refresh.
    f->Criteres->EvenementsActifs = false;
    if (hote->layout()) hote->layout()->addWidget(f);
    else {
        auto* l = new QVBoxLayout(hote);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(f);
    }
    const bool suivi = ModePublipostage == 4;
    f->BtnAbsenceDuJour->setVisible(!suivi && !SaisieSeule());
    f->BtnToutesAbsences->setVisible(!suivi && !SaisieSeule());
    f->BtnAbsenceDuJour->SetDown(ModePublipostage == 1);
    f->BtnToutesAbsences->SetDown(ModePublipostage == 2);
    f->BtnAbsencesEntreprise->SetDown(ModePublipostage == 3);
    // the title bar's colour first: the period chooser takes its host's
    if (OngletCourant == kOngletVieScolaire || OngletCourant == kOngletCommunication) {
        const vcl::TColor fond = OngletCourant == kOngletVieScolaire ? vcl::TColor(16737945) : vcl::clBlue;
        for (TVyxPanel* p : {f->PanelTitre, f->PanelPeriode}) {
            p->SetColor(fond);
            p->Font().SetColor(vcl::clWhite);
        }
    }
    // When another screen already holds the period chooser, it is neither docked here nor removed
    // on closing.
    periodeAncreeEcran = !PanelPeriodeAbsenceAncre;
    if (periodeAncreeEcran)
        AfficherPanelPeriodeAbsence(f->PanelPeriode, PeriodeDates{VieScolaire.CriteresAbsences.DateDebut, VieScolaire.CriteresAbsences.DateFin},
                                    vcl::clWhite, [](TFichePeriodeAbsence*, const PeriodeDates& p) {
                                        // The form is looked up at call time rather than captured,
                                        // so a period change that arrives after withdrawal touches
                                        // nothing.
                                        if (TFicheAffPublipostage* e = FichePublipostage())
                                            e->Criteres->ModificationFiltrePeriodeEleveAbsent(p.Debut, p.Fin);
                                    });
    if (suivi) {
        if (QWidget* b = BoutonsChoixVueSuivi()) {
            b->hide();
            // The strip becomes a child of the form and would be destroyed with it, so
            // RetirerPanelPublipostage must hand it back first. Qt hides a widget whose parent
            // changes, hence the explicit show afterwards.
            b->setParent(f->PanelBoutons);
            b->show();
            boutonsSuiviEcran = b;
        }
        f->PanelListeEleveEtClasse->setFixedWidth(185);
        f->PanelListeEleveEtClasse->show();
        AfficherPanelElevesSelection(f->PanelListeEleve);
        ActualiserPanelElevesSelection(true);
    } else {
        f->PanelListeEleveEtClasse->hide();
        f->PanelListeEleveEtClasse->setFixedWidth(2);
    }
    f->Contacts->Mode = ModePublipostage;
    f->Contacts->DefinirSMSVisibles(AdministrationEcrans.ActiviteSMS() && AdministrationEcrans.AutoriseEnvoiSMSAbsences());
    // The columns are declared for the mode chosen above before Actualiser fills the first rows.
    f->Liste->DeclarerColonnesPublipostage();
    f->Criteres->RemplirCBCritereEleveAbsRet();
    f->Actualiser();
    f->Contacts->ActualiserContacts();
    f->Criteres->EvenementsActifs = true;
    f->show();
    f->Disposer();
}

void RetirerPanelPublipostage() {
    if (!afficheEcranPublipostage) return;
    // Lowered first, so that refreshes set off by the teardown below find no form and do nothing.
    afficheEcranPublipostage = false;
    if (periodeAncreeEcran) RetirerPanelPeriodeAbsence();
    periodeAncreeEcran = false;
    AppelDepuisPublipostage = false;
    if (TFicheAffPublipostage* f = ficheEcranPublipostage.data()) {
        afficherContactsEcran = f->Contacts->AfficherContacts;
        // Has to happen before the form is deleted, since the borrowed strip is still its child.
        // It is null outside mode 4 or when its owner has already destroyed it.
        if (QWidget* b = boutonsSuiviEcran.data()) {
            b->hide();
            RendreBoutonsChoixVueSuivi();
            b->show();
        }
        if (ModePublipostage == 4) RetirerPanelElevesSelection();
        f->hide();
        // Deletion waits for the event loop, so a handler of the form that is still running can
        // finish.
        f->deleteLater();
    }
    boutonsSuiviEcran = nullptr;
    ficheEcranPublipostage = nullptr;
    // Released last, when the form is hidden and can no longer be found by a refresh.
    PublipostageLibererTable();
}

void ActualiserListePublipostage() {
    if (TFicheAffPublipostage* f = FichePublipostage()) f->Actualiser();
}

void RedimensionnerPublipostage() {
    if (TFicheAffPublipostage* f = FichePublipostage()) f->Disposer();
}

namespace {

constexpr char kMenuEditionEcran[] = "MenuEdition";

bool ModifiableEcran() { return FichePublipostage() && !AdministrationEcrans.AccesConsultation(); }
bool SMSPossibleEcran() { return FichePublipostage() && SMSPublipostagePossible(); }

void InscrireCommandesPublipostage() {
    TRegistreCoquille& r = RegistreCoquille();
    // One bit per shell tab number: the commands belong to the school-life and communication tabs.
    const uint32_t onglets = (1u << kOngletVieScolaire) | (1u << kOngletCommunication);
    // each command on ticks has its SMS item (tag 1) and its letters' item (tag 2)
    struct Coches {
        const char* Id;
        int Ordre;
        void (TListePublipostage::*Commande)(bool valeur, bool sms);
        bool Valeur;
    };
    for (const Coches& c : {Coches{"CmdCocherLignesUrgentes", 60, &TListePublipostage::CocherLignesUrgentes, true},
                            Coches{"CmdCocherLignesSelectionnees", 61, &TListePublipostage::CocherLignesSelectionnees, true},
                            Coches{"CmdCocherToutesLesLignes", 62, &TListePublipostage::CocherToutesLesLignes, true},
                            Coches{"CmdDecocherLignesSelectionnees", 63, &TListePublipostage::CocherLignesSelectionnees, false},
                            Coches{"CmdDecocherToutesLesLignes", 64, &TListePublipostage::CocherToutesLesLignes, false}}) {
        // The two items of one command share a submenu: CmdCocherLignesUrgentes gives the items
        // CmdCocherLignesUrgentesSMS and CmdCocherLignesUrgentesCourriers under
        // MenuEdition/FenCmdCocherLignesUrgentes.
        const std::string menu = std::string(kMenuEditionEcran) + "/Fen" + c.Id;
        // The method pointer and the value are copied into the lambda because the table entry is
        // gone after the loop. Ticking and unticking use the same list method, told apart by the
        // value, and tag 1 directs it to the SMS ticks.
        const auto executer = [commande = c.Commande, valeur = c.Valeur](int32_t tag) {
            if (TFicheAffPublipostage* f = FichePublipostage()) (f->Liste->*commande)(valeur, tag == 1);
        };
        r.AjouterCommande({std::string(c.Id) + "SMS", "FenCmdPublipostageSMS", menu, c.Ordre, 1, -1, onglets, executer, SMSPossibleEcran});
        r.AjouterCommande({std::string(c.Id) + "Courriers", "FenCmdPublipostageCourriers", menu, c.Ordre, 2, -1, onglets, executer,
                           ModifiableEcran});
    }
    // the follow-up list, when it is the one in front, answers it first
    r.AjouterRepondeur("CmdReglerLesAbsRetDesSuivisSelectionnes",
                       {"Publipostage", [] { return ModifiableEcran() && !ListeSuivisEnFace(); },
                        [](int32_t) {
                            if (TFicheAffPublipostage* f = FichePublipostage()) f->Liste->ReglerLignesSelectionnees();
                        }});
    struct Selection {
        const char* Id;
        int Ordre;
        void (TListePublipostage::*Commande)();
        bool (*Active)();
    };
    // These act on the selected rows and need no tag to choose between letters and SMS. The SMS
    // template command has the stricter test, so it is active only where SMS can be sent, in mode
    // 1.
    for (const Selection& c : {Selection{"CmdModifierLettresType", 65, &TListePublipostage::ModifierLettreTypeLignesSelectionnees, ModifiableEcran},
                               Selection{"CmdModifierEcheance", 66, &TListePublipostage::ModifierEcheanceLignesSelectionnees, ModifiableEcran},
                               Selection{"CmdModifierSMSType", 67, &TListePublipostage::ModifierSMSTypeLignesSelectionnees, SMSPossibleEcran}})
        r.AjouterCommande({c.Id, std::string("Fen") + c.Id, kMenuEditionEcran, c.Ordre, 0, -1, onglets,
                           [commande = c.Commande](int32_t) {
                               if (TFicheAffPublipostage* f = FichePublipostage()) (f->Liste->*commande)();
                           },
                           c.Active});
}

} // namespace

void InitialiserEcranPublipostage() {
    CommunicationEcrans.PublipostageAbsencesOffert = [] { return true; };
    InscrireCommandesPublipostage();
    // mode 4's rows follow the pupils chosen in the pupil-selection panel
    InscrireSuiviEleveCourant(SuiviEleve::Publipostage, [] {
        // The mode keeps its value after the screen is withdrawn, so 4 does not prove it is
        // displayed; the refresh makes that check itself.
        if (ModePublipostage == 4) ActualiserListePublipostage();
    });
    TVueCoquille page;
    page.Activer = [](QWidget* hote, int32_t) { AfficherPanelPublipostage(hote); };
    page.Desactiver = RetirerPanelPublipostage;
    page.Actualiser = [](int32_t) { ActualiserListePublipostage(); };
    page.Redimensionner = RedimensionnerPublipostage;
    InscrirePageVieScolaire(kPagePublipostage, page);
    // The follow-up view shares the page's refresh and resize, and replaces only the opening and
    // the closing.
    TVueCoquille vue = page;
    vue.Activer = [](QWidget* hote, int32_t) {
        // Must precede the opening, which reads the current view to settle on mode 4.
        DefinirVueSuiviCourante(kVueSuiviPublipostage);
        AfficherPanelPublipostage(hote);
    };
    vue.Desactiver = [] {
        // The borrowed panels go back while the view is still current. Clearing it afterwards
        // keeps a later opening as a page from taking mode 4 because of this view.
        RetirerPanelPublipostage();
        DefinirVueSuiviCourante(kVueSuiviAucune);
    };
    InscrireVueSuivi(kVueSuiviPublipostage, vue);
}

void FinaliserEcranPublipostage() {
    RetirerPanelPublipostage();
    delete ficheEcranPublipostage.data();
}

} // namespace tvl
