/*
 * Builds the preferences form, whose panel of three tabs is lent to a host widget, and ties its
 * controls to the settings behind them. The constructor creates the widgets, fills them from the
 * stored values, hides what the current user may not see, and only then connects the signals. From
 * there a change is written as soon as the control reports it, with no validation button. A small
 * user settings block carries three of the choices between sessions. InitialiserPreferences
 * registers the tab and that block, and FinaliserPreferences withdraws both.
 */
#include "admin/settings/Preferences.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <charconv>

#include "admin/AccesDroits.h"
#include "admin/parameters/Parametres.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/DonneesProfesseurConnecte.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichiersAnnexes.h"
#include "basefile/OuvertureBase.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDialogue.h"
#include "dialogs/ColonnesListes.h"
#include "objectdb/Traduction.h"
#include "people/FicheServices.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/ChangementHorsEnregistrements.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/UniteTable.h"

namespace tvl {

using namespace droits;

// Shared state: the form's handlers write it directly, and the callbacks given to
// addUserSettingsBlock read, save and reset it.
ReglagesPreferences Preferences;
// Null until a form exists; ecranPreferences below receives the address of this pointer.
TFichePreference* FichePreference = nullptr;

namespace {

// Les deux mots de la base qui tiennent l'alarme des grandes impressions.
constexpr size_t kSuppAlarmePages = 4, kSuppSeuilPages = 5;
// Serves both as the colour white and as the mask that drops the high byte of a colour. White
// stored as the alternation colour means that there is no alternation.
constexpr uint32_t kBlanc = 0x00FFFFFF;
// The same key registers and removes the settings block, so the two calls must keep sharing it.
constexpr char kCleBloc[] = "Preferences";

QString Q_Preferences(const std::string& s) { return win::ToQString(s); }

void Marquer() { FichierBaseDonnees.MarquerBaseModifiee(); }

// The red component sits in the low byte: 0x000000FF gives pure red and 0x00FF0000 pure blue. The
// high byte is ignored.
QColor CouleurQ(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The page must already have its layout, which Page creates, because the group is appended to it.
// Groups therefore appear in the order of the calls. The layout built on the new group is the one
// that Dans fills afterwards.
QGroupBox* Groupe(QWidget* page, const char* nom, const std::string& titre) {
    auto* g = new QGroupBox(Q_Preferences(titre), page);
    g->setObjectName(nom);
    new QVBoxLayout(g);
    page->layout()->addWidget(g);
    return g;
}

// Returns the widget with its own type, so that creation, naming and placement fit in one
// assignment. The group must come from Groupe, since its layout is used without a test.
template <class W> W* Dans(QGroupBox* g, W* w, const char* nom) {
    w->setObjectName(nom);
    g->layout()->addWidget(w);
    return w;
}

QCheckBox* Case(QGroupBox* g, const char* nom, const std::string& texte) { return Dans(g, new QCheckBox(Q_Preferences(texte), g), nom); }

// The vertical layout made here is relied on twice: Groupe appends to it, and the constructor
// casts it back to QVBoxLayout to add the final stretch.
QWidget* Page(QTabWidget* onglets, const char* nom, const std::string& titre) {
    auto* p = new QWidget(onglets);
    p->setObjectName(nom);
    auto* l = new QVBoxLayout(p);
    l->setSpacing(4);
    onglets->addTab(p, Q_Preferences(titre));
    return p;
}

bool ProfesseurPrincipal() { return ProfesseurConnecte != 0 && ProfesseurConnecteEstProfPrincipal; }

} // namespace

// The rank is the index in the delay list: rank 0 gives 300000 ms, or 5 minutes, and rank 11 gives
// 3600000 ms, the "1 hour" entry.
int32_t DelaiSauvegardeMs(int rang) { return (rang + 1) * 300000; }

// Returns the message to show, or an empty string when the text is accepted. The whole text must
// be consumed: "12a" stops at the "a" and is refused, as are "-5", " 5" and a number too large for
// 32 bits. "0" and "000" parse correctly but get the second message.
std::string RefusSeuilPages(const std::string& texte) {
    uint32_t n = 0;
    const char* fin = texte.data() + texte.size();
    const auto r = std::from_chars(texte.data(), fin, n);
    if (texte.empty() || r.ec != std::errc() || r.ptr != fin) return "La saisie d'une valeur autre qu'entière est impossible.";
    if (n == 0) return "La saisie d'une valeur nulle est impossible.";
    return {};
}

// The order matters: widgets first, then Remplir and AppliquerVisibilite, which dereference them,
// and the connections last. Widgets are owned by their Qt parents, so the members are plain
// pointers.
TFichePreference::TFichePreference(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FichePreference");
    SetCaption(TraduireCle("EcnPreferenceTitreFenetre"));
    auto* racine = new QVBoxLayout(this);
    racine->setContentsMargins(0, 0, 0, 0);
    PanelPreference = vcl::Child<QWidget>(this, "PanelPreference");
    racine->addWidget(PanelPreference);
    auto* lp = new QVBoxLayout(PanelPreference);
    lp->setContentsMargins(4, 4, 4, 4);
    OngletPreference = vcl::Child<QTabWidget>(PanelPreference, "OngletPreference");
    lp->addWidget(OngletPreference);
    lp->addStretch(1);

    TabGeneral = Page(OngletPreference, "TabGeneral", TraduireCle("EcnPreferenceGeneralites"));
    TabResultats = Page(OngletPreference, "TabResultats", TraduireCle("EcnPreferenceResultats"));
    TabBrevet = Page(OngletPreference, "TabBrevet", TraduireCle("EcnPreferenceBrevet"));

    // Généralités
    GroupeSauvegarde = Groupe(TabGeneral, "GroupeSauvegarde", TraduireCle("EcnPreferenceSauvegardeAutomatique"));
    SauvegardeAutomatic = Case(GroupeSauvegarde, "SauvegardeAutomatic", TraduireCle("EcnPreferenceActiverSauvegarde"));
    {
        auto* ligne = new QWidget(GroupeSauvegarde);
        auto* l = new QHBoxLayout(ligne);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(Q_Preferences(TraduireCle("EcnPreferenceEnrToutesles")), ligne));
        ComboDelaiSauvegarde = vcl::Child<QComboBox>(ligne, "ComboDelaiSauvegarde");
        // Eleven entries from "05" to "55" minutes, padded to two digits, then one hour as the
        // twelfth. The position in the list is what gets stored, so inserting or reordering
        // entries would change the meaning of saved settings and break the match with
        // DelaiSauvegardeMs.
        for (int i = 0; i < 11; ++i)
            ComboDelaiSauvegarde->addItem(QString("%1 ").arg((i + 1) * 5, 2, 10, QChar('0')) + Q_Preferences(TraduireCle("EcnPreferenceMinutes")));
        ComboDelaiSauvegarde->addItem("1 " + Q_Preferences(TraduireCle("EcnPreferenceHeure")));
        l->addWidget(ComboDelaiSauvegarde);
        l->addStretch(1);
        GroupeSauvegarde->layout()->addWidget(ligne);
    }
    GroupeBasesProfesseur = Groupe(TabGeneral, "GroupeBasesProfesseur", TraduireCle("EcnPreferenceBasesProfesseur"));
    Dans(GroupeBasesProfesseur, new QLabel(Q_Preferences(TraduireCle("EcnPreferenceServeurNovell")), GroupeBasesProfesseur), "LabelServeur");
    CheckBoxNomFichierDOS = Case(GroupeBasesProfesseur, "CheckBoxNomFichierDOS",
                                 TraduireCle("EcnPreferenceCocheFormatNovell1") + " " + TraduireCle("EcnPreferenceCocheFormatNovell2"));
    CBCompresserFichierDeNotes = Case(GroupeBasesProfesseur, "CBCompresserFichierDeNotes", TraduireCle("EcnPreferenceCompresserFichierDeNotes"));
    Dans(GroupeBasesProfesseur, new QLabel(Q_Preferences(TraduireCle("EcnPreferenceEmailEtablissement")), GroupeBasesProfesseur), "LabelEMail");
    EditEMail = Dans(GroupeBasesProfesseur, new QLineEdit(GroupeBasesProfesseur), "EditEMail");
    EditEMail->setMaxLength(50);
    GroupeAutresProfesseurs = Groupe(TabGeneral, "GroupeAutresProfesseurs", "");
    CBMasquer = Case(GroupeAutresProfesseurs, "CBMasquer", "Masquer les données des autres professeurs");
    GroupeImpression = Groupe(TabGeneral, "GroupeImpression", "");
    {
        auto* ligne = new QWidget(GroupeImpression);
        auto* l = new QHBoxLayout(ligne);
        l->setContentsMargins(0, 0, 0, 0);
        CheckBoxImpAvecAlarmeSurNbPages = vcl::Child<QCheckBox>(ligne, "CheckBoxImpAvecAlarmeSurNbPages")
                .Text("Me prévenir lors de l'envoi d'une impression de plus de");
        EditImpSeuilAlarmeNbPagesEleve = vcl::Child<QLineEdit>(ligne, "EditImpSeuilAlarmeNbPagesEleve");
        // Four characters limit the threshold to 9999, which keeps the later conversion to
        // uint16_t within range.
        EditImpSeuilAlarmeNbPagesEleve->setMaxLength(4);
        EditImpSeuilAlarmeNbPagesEleve->setFixedWidth(50);
        l->addWidget(CheckBoxImpAvecAlarmeSurNbPages);
        l->addWidget(EditImpSeuilAlarmeNbPagesEleve);
        l->addWidget(new QLabel("pages", ligne));
        l->addStretch(1);
        GroupeImpression->layout()->addWidget(ligne);
    }
    static_cast<QVBoxLayout*>(TabGeneral->layout())->addStretch(1);

    // Affichages
    GroupeZentils = Groupe(TabResultats, "GroupeZentils", TraduireCle("EcnPreferenceZentils"));
    CheckBoxMasquerZentil = Case(GroupeZentils, "CheckBoxMasquerZentil", TraduireCle("EcnPreferenceMasquerZentils"));
    GroupeMoyennes = Groupe(TabResultats, "GroupeMoyennes", TraduireCle("EcnPreferenceMoyennesGenerales"));
    CheckBoxAfficherMoyenneGenerale = Case(GroupeMoyennes, "CheckBoxAfficherMoyenneGenerale", TraduireCle("EcnPreferenceNePasAfficher"));
    CheckBoxImprimerMoyenneGenerale = Case(GroupeMoyennes, "CheckBoxImprimerMoyenneGenerale", TraduireCle("EcnPreferenceNePasImprimer"));
    GroupeCouleur = Groupe(TabResultats, "GroupeCouleur", TraduireCle("EcnPreferenceCouleurAlternance"));
    {
        auto* ligne = new QWidget(GroupeCouleur);
        auto* l = new QHBoxLayout(ligne);
        l->setContentsMargins(0, 0, 0, 0);
        CheckBoxAlternanceCouleur = vcl::Child<QCheckBox>(ligne, "CheckBoxAlternanceCouleur")
                .Caption(TraduireCle("EcnPreferenceAlternanceCouleur"));
        l->addWidget(CheckBoxAlternanceCouleur);
        l->addWidget(new QLabel(Q_Preferences(TraduireCle("EcnPreferenceLabelCouleur")), ligne));
        PanelCouleur = vcl::Child<QWidget>(ligne, "PanelCouleur");
        PanelCouleur->setFixedSize(40, 20);
        PanelCouleur->setAutoFillBackground(true);
        // A plain QWidget has no click signal, so the form watches the mouse events of the colour
        // panel in eventFilter.
        PanelCouleur->installEventFilter(this);
        l->addWidget(PanelCouleur);
        l->addStretch(1);
        GroupeCouleur->layout()->addWidget(ligne);
    }
    GroupeEleves = Groupe(TabResultats, "GroupeEleves", TraduireCle("EcnPreferenceGroupBoxEleves"));
    CBActivationGestionEntreprise = Case(GroupeEleves, "CBActivationGestionEntreprise", TraduireCle("EcnPreferenceActiverFicheEntreprise"));
    GroupeMessages = Groupe(TabResultats, "GroupeMessages", TraduireCle("EcnPreferenceMessages"));
    CheckBoxMessages = Case(GroupeMessages, "CheckBoxMessages", TraduireCle("EcnPreferenceMasquerMessages"));
    GroupeCorrecteur = Groupe(TabResultats, "GroupeCorrecteur", TraduireCle("EcnPreferenceCorrecteurOrthographique"));
    CheckBoxAutoSpelling = Case(GroupeCorrecteur, "CheckBoxAutoSpelling", TraduireCle("EcnPreferenceAutoSpelling"));
    static_cast<QVBoxLayout*>(TabResultats->layout())->addStretch(1);

    // Fiche Brevet
    auto* affichage = Groupe(TabBrevet, "GroupeAffichageBrevet", TraduireCle("EcnPreferenceBrevetOptionsAffichageFicheBrevet"));
    RBAfficherMS = Dans(affichage, new QRadioButton(Q_Preferences(TraduireCle("EcnPreferenceBrevetAfficherMS")), affichage), "RBAfficherMS");
    RBAfficherAcquis = Dans(affichage, new QRadioButton(Q_Preferences(TraduireCle("EcnPreferenceBrevetAfficherAcquis")), affichage), "RBAfficherAcquis");
    auto* option = Groupe(TabBrevet, "GroupeOptionBrevet", TraduireCle("EcnPreferenceBrevetOption"));
    CBOption1 = Case(option, "CBOption1", TraduireCle("EcnPreferenceBrevetOption1"));
    CBOption2 = Case(option, "CBOption2", TraduireCle("EcnPreferenceBrevetOption2"));
    static_cast<QVBoxLayout*>(TabBrevet->layout())->addStretch(1);

    // Runs before any connection is made, so this first filling cannot reach the handlers. Later
    // calls count on the remplissage_ flag instead.
    Remplir();
    AppliquerVisibilite();

    // Chaque contrôle écrit aussitôt ; le remplissage ne déclenche rien.
    auto garde = [this](auto f) {
        // Wraps a handler so that it does nothing while remplissage_ is true. The flag is tested
        // when the signal arrives, not when the connection is made, and the signal's arguments are
        // passed on unchanged.
        return [this, f](auto&&... a) {
            if (!remplissage_) f(a...);
        };
    };
    // The setting is stored and the automatic save is also adjusted at once, with the delay
    // currently shown. The list stays disabled while saving is off.
    connect(SauvegardeAutomatic, &QCheckBox::toggled, this, garde([this](bool on) {
        Configuration.SauvegardeAutomatique = on;
        ComboDelaiSauvegarde->setEnabled(on);
        CoquilleEcrans.ReglerSauvegardeAutomatique(on, ComboDelaiSauvegarde->currentIndex());
    }));
    connect(ComboDelaiSauvegarde, &QComboBox::currentIndexChanged, this, garde([this](int i) {
        // Qt reports -1 when nothing is selected; converted to uint16_t it would be stored as
        // 65535.
        if (i < 0) return;
        Configuration.IndexIntervalle = uint16_t(i);
        CoquilleEcrans.ReglerSauvegardeAutomatique(SauvegardeAutomatic->isChecked(), i);
    }));
    connect(CheckBoxNomFichierDOS, &QCheckBox::toggled, this, garde([](bool on) {
        parametres::ModifierNomFichierDos(on);
        Marquer();
    }));
    connect(CBCompresserFichierDeNotes, &QCheckBox::toggled, this, garde([](bool on) {
        parametres::ModifierOptionCompressionFichierDeNotes(on);
        Marquer();
    }));
    connect(EditEMail, &QLineEdit::editingFinished, this, garde([this] { SaisirEmail(); }));
    // Hiding the other teachers' data changes what is loaded, so the setting is written before the
    // selection is redone. The services form, if there is one, and the current view are then
    // refreshed from that new selection.
    connect(CBMasquer, &QCheckBox::toggled, this, garde([](bool on) {
        ReglagesUtilisateur.MasquerDonneesAutresProfesseurs = on;
        SelectionnerDonneesProfesseurConnecte(false);
        if (TFicheServices* services = FicheServices()) services->Actualiser();
        ActualiserVueCourante(true, 0);
        Marquer();
    }));
    connect(CheckBoxImpAvecAlarmeSurNbPages, &QCheckBox::toggled, this, garde([this](bool on) {
        // dans le crochet : hors de lui, la relecture de l'en-tête par le changement suivant l'effacerait
        if (!ChangerHorsEnregistrements(0, [on] { Entete.Supplementaires[kSuppAlarmePages] = on; })) {
            // refusé en consultation : la case reprend la valeur de la base
            const QSignalBlocker b(CheckBoxImpAvecAlarmeSurNbPages);
            CheckBoxImpAvecAlarmeSurNbPages->setChecked(Entete.Supplementaires[kSuppAlarmePages] != 0);
            return;
        }
        EditImpSeuilAlarmeNbPagesEleve->setEnabled(on);
    }));
    // Runs at each change of the text, not at the end of the entry, so emptying the field is
    // refused immediately. On a refusal the last accepted text, kept in seuil_, comes back with
    // signals blocked so that the restoration is not checked in its turn.
    connect(EditImpSeuilAlarmeNbPagesEleve, &QLineEdit::textChanged, this, garde([this](const QString& t) {
        const std::string refus = RefusSeuilPages(t.toStdString());
        if (!refus.empty()) {
            AfficherMessage(true, refus, "Saisie erronée", gmInformation, mbOK);
            const QSignalBlocker b(EditImpSeuilAlarmeNbPagesEleve);
            EditImpSeuilAlarmeNbPagesEleve->setText(Q_Preferences(seuil_));
            return;
        }
        const uint16_t seuil = uint16_t(std::stoul(t.toStdString()));
        // seuil_ moves forward only after this change is accepted. If it is refused, the field
        // returns to the previous text and both stay in agreement with the base.
        if (!ChangerHorsEnregistrements(0, [seuil] { Entete.Supplementaires[kSuppSeuilPages] = seuil; })) {
            const QSignalBlocker b(EditImpSeuilAlarmeNbPagesEleve);
            EditImpSeuilAlarmeNbPagesEleve->setText(Q_Preferences(seuil_));
            return;
        }
        seuil_ = t.toStdString();
    }));
    connect(CheckBoxMasquerZentil, &QCheckBox::toggled, this, garde([](bool on) {
        ReglagesUtilisateur.MasquerZentil = on;
        Marquer();
    }));
    // The box says "do not display", so the stored value is its opposite. Ticking it while the
    // average is already hidden returns here and leaves the report layouts untouched.
    connect(CheckBoxAfficherMoyenneGenerale, &QCheckBox::toggled, this, garde([](bool on) {
        if (AfficherMoyenneGenerale() == !on) return;
        parametres::ModifierAfficherMoyenneGenerale(!on);
        // chaque maquette de bulletin suit
        NotesEcrans.AfficherMoyenneGeneraleBulletins(!on);
    }));
    connect(CheckBoxImprimerMoyenneGenerale, &QCheckBox::toggled, this, garde([](bool on) { parametres::ModifierImpMoyenneGenerale(!on); }));
    // Unticking stores white, the value for no alternation. Ticking only enables the panel: the
    // colour is written when the user picks one, so a form filled again before that shows the box
    // unticked.
    connect(CheckBoxAlternanceCouleur, &QCheckBox::toggled, this, garde([this](bool on) {
        PanelCouleur->setEnabled(on);
        if (!on) {
            Configuration.CouleurAlternance = kBlanc;
            CouleurPanneau();
            Marquer();
        }
    }));
    // The parameter is written first, then the column is made available or not, and the pupil list
    // is laid out again with its new set of columns before the view is resized.
    connect(CBActivationGestionEntreprise, &QCheckBox::toggled, this, garde([](bool on) {
        parametres::ModifierActiviteEntreprise(on);
        DefinirColonneEntrepriseDisponible(on);
        AppliquerColonnesListeEleves();
        RedimensionnerVueCourante();
    }));
    connect(CheckBoxMessages, &QCheckBox::toggled, this, garde([](bool on) {
        Preferences.MasquerMessages = on;
        Marquer();
    }));
    connect(CheckBoxAutoSpelling, &QCheckBox::toggled, this, garde([](bool on) {
        Preferences.CorrectionAuto = on;
        Marquer();
    }));
    // One connection covers both radio buttons: they share a parent and exclude each other, so
    // choosing RBAfficherAcquis emits toggled(false) here.
    connect(RBAfficherMS, &QRadioButton::toggled, this, garde([](bool on) { parametres::ModifierUtilisationNomenclatureNotanet(on); }));
    // OptionExportBrevet holds 0 for neither box, 1 for the first alone and 2 for both. The second
    // box depends on the first, so unticking the first clears and disables it.
    connect(CBOption1, &QCheckBox::toggled, this, garde([this](bool on) {
        Preferences.OptionExportBrevet = on ? 1 : 0;
        // Clearing the second box with its signals active would run its handler, which would write
        // 1 over the 0 just stored.
        const QSignalBlocker b(CBOption2);
        if (!on) CBOption2->setChecked(false);
        CBOption2->setEnabled(on);
        Marquer();
    }));
    connect(CBOption2, &QCheckBox::toggled, this, garde([](bool on) {
        // Unticking falls back to 1 rather than 0, since this box can be used only while the first
        // one is ticked.
        Preferences.OptionExportBrevet = on ? 2 : 1;
        Marquer();
    }));
}

// Copies the stored values into the controls. The flag covers the whole method, because each
// setChecked or setText that changes a value emits a signal whose handler would otherwise write to
// the base or open a message. Enabled states are set here explicitly, as the handlers that usually
// maintain them are silenced.
void TFichePreference::Remplir() {
    remplissage_ = true;
    SauvegardeAutomatic->setChecked(Configuration.SauvegardeAutomatique != 0);
    // An index outside the twelve entries falls back to 2: a stored 12 shows "15" minutes. The
    // stored value itself is not corrected.
    const int rang = Configuration.IndexIntervalle < 12 ? Configuration.IndexIntervalle : 2;
    ComboDelaiSauvegarde->setCurrentIndex(rang);
    ComboDelaiSauvegarde->setEnabled(SauvegardeAutomatic->isChecked());
    CheckBoxNomFichierDOS->setChecked(NomFichierDos());
    CBCompresserFichierDeNotes->setChecked(OptionCompressionFichierDeNotes());
    EditEMail->setText(Q_Preferences(EmailEtablissement()));
    CBMasquer->setChecked(ReglagesUtilisateur.MasquerDonneesAutresProfesseurs != 0);
    CheckBoxImpAvecAlarmeSurNbPages->setChecked(Entete.Supplementaires[kSuppAlarmePages] != 0);
    // Gives the threshold handler its first text to return to after a refused entry.
    seuil_ = std::to_string(Entete.Supplementaires[kSuppSeuilPages]);
    EditImpSeuilAlarmeNbPagesEleve->setText(Q_Preferences(seuil_));
    EditImpSeuilAlarmeNbPagesEleve->setEnabled(CheckBoxImpAvecAlarmeSurNbPages->isChecked());
    CheckBoxMasquerZentil->setChecked(ReglagesUtilisateur.MasquerZentil != 0);
    // This box and the next are worded as negatives, hence the inversion, which must mirror the
    // one in their handlers.
    CheckBoxAfficherMoyenneGenerale->setChecked(!AfficherMoyenneGenerale());
    CheckBoxImprimerMoyenneGenerale->setChecked(!ImpMoyenneGenerale());
    // The box has no stored flag of its own; it is deduced from the colour. 0x00FFFFFF leaves it
    // unticked, while any other low three bytes tick it.
    CheckBoxAlternanceCouleur->setChecked((Configuration.CouleurAlternance & kBlanc) != kBlanc);
    PanelCouleur->setEnabled(CheckBoxAlternanceCouleur->isChecked());
    CouleurPanneau();
    CBActivationGestionEntreprise->setChecked(ActiviteEntreprise());
    CheckBoxMessages->setChecked(Preferences.MasquerMessages);
    CheckBoxAutoSpelling->setChecked(Preferences.CorrectionAuto);
    (UtilisationNomenclatureNotanet() ? RBAfficherMS : RBAfficherAcquis)->setChecked(true);
    CBOption1->setChecked(Preferences.OptionExportBrevet != 0);
    CBOption2->setChecked(Preferences.OptionExportBrevet == 2);
    CBOption2->setEnabled(CBOption1->isChecked());
    remplissage_ = false;
}

// Decides each group from the access mode and the rights, then hides the tabs left without
// content. TabResultats is never hidden, which lets SelectionnerSousPage use it as its fallback.
void TFichePreference::AppliquerVisibilite() {
    const bool administrateur = droits::EstAdministrateurEnModification();
    const bool modification = ModeAcces == kAccesModification;
    const bool consultation = ModeAcces == kAccesConsultation;
    GroupeZentils->setVisible(administrateur ||
                              (consultation && FonctionnalitesConsultationCourantes.Octets[kFctZentil] != 0));
    GroupeMoyennes->setVisible(administrateur || ProfesseurPrincipal());
    GroupeSauvegarde->setVisible(modification);
    GroupeBasesProfesseur->setVisible(administrateur);
    GroupeEleves->setVisible(administrateur);
    GroupeImpression->setVisible(administrateur);
    GroupeCorrecteur->setVisible(modification && AutoriseCorrecteurOrthographique());
    // The test for a connected teacher comes first, so the authorisation is not looked up for
    // teacher 0.
    GroupeAutresProfesseurs->setVisible(ProfesseurConnecte != 0 &&
                                        (ProfesseurPrincipal() || AutorisationProfVoirServicesAutresProfs(ProfesseurConnecte, false) != 0));
    // isHidden reports the explicit choice made above, whereas isVisible would be false for every
    // group until the form itself is on screen. GroupeImpression needs no test here: it follows
    // the same condition as GroupeBasesProfesseur.
    const bool general = !GroupeSauvegarde->isHidden() || !GroupeBasesProfesseur->isHidden() || !GroupeAutresProfesseurs->isHidden();
    OngletPreference->setTabVisible(OngletPreference->indexOf(TabGeneral), general);
    OngletPreference->setTabVisible(OngletPreference->indexOf(TabBrevet), administrateur);
    // les groupes cachés ne laissent pas de trou : chaque page ne prend que la hauteur des siens
    for (QWidget* p : {TabGeneral, TabResultats, TabBrevet}) p->adjustSize();
    PanelPreference->adjustSize();
    adjustSize();
}

// Sub-page 0 is the general tab, 3 the Brevet tab, and any other number the results tab. If the
// wanted tab is hidden for this user, the results tab opens instead: 3 without administrator
// rights leads there.
void TFichePreference::SelectionnerSousPage() {
    QWidget* voulue = SousPage == 0 ? TabGeneral : SousPage == 3 ? TabBrevet : TabResultats;
    const int i = OngletPreference->indexOf(voulue);
    OngletPreference->setCurrentIndex(OngletPreference->isTabVisible(i) ? i : OngletPreference->indexOf(TabResultats));
}

// Must be called after each change of the stored colour, because the panel keeps its own copy in
// its palette.
void TFichePreference::CouleurPanneau() {
    QPalette p = PanelCouleur->palette();
    p.setColor(QPalette::Window, CouleurQ(Configuration.CouleurAlternance));
    PanelCouleur->setPalette(p);
}

void TFichePreference::ChoisirCouleur() {
    uint32_t c = Configuration.CouleurAlternance;
    // The colour is passed by a local copy, so a false return leaves the setting, the panel and
    // the base as they were.
    if (!CoquilleEcrans.ChoisirCouleur(c)) return;
    Configuration.CouleurAlternance = c;
    CouleurPanneau();
    Marquer();
    // Picking white amounts to switching alternation off, so the box is unticked and the panel
    // disabled. The signals are blocked because the handler would store white and mark the base a
    // second time.
    if ((c & kBlanc) == kBlanc) {
        const QSignalBlocker b(CheckBoxAlternanceCouleur);
        CheckBoxAlternanceCouleur->setChecked(false);
        PanelCouleur->setEnabled(false);
    }
}

// The address is read back after being written, so the field shows what was actually kept,
// including when the change did not take effect.
void TFichePreference::SaisirEmail() {
    parametres::ModifierEmailEtablissement(EditEMail->text().toStdString());
    const QSignalBlocker b(EditEMail);
    EditEMail->setText(Q_Preferences(EmailEtablissement()));
}

bool TFichePreference::eventFilter(QObject* objet, QEvent* evenement) {
    // Acts on the release of the button, and only while alternation is on, since the panel is
    // disabled otherwise. Returning true stops the event there; other events go on to the base
    // class.
    if (objet == PanelCouleur && evenement->type() == QEvent::MouseButtonRelease && PanelCouleur->isEnabled()) {
        ChoisirCouleur();
        return true;
    }
    return vcl::TForm::eventFilter(objet, evenement);
}

namespace {

// Le panneau couvre l'hôte, à sa taille d'usage au moins, et reprend sa place dans la mise en page
// de la fiche en partant.
TEcranAncre<TFichePreference> ecranPreferences = [] {
    using F = TFichePreference;
    // Built at program start with the address of FichePreference, which is defined higher up in
    // this same unit. The functions attached below run when the form is created, when its panel is
    // placed on the host and when it is given back.
    TEcranAncre<F> e(&FichePreference);
    e.PanneauxQt = {&F::PanelPreference};
    e.SurCreer = [](F& f, QWidget*, int32_t sousPage) {
        f.SousPage = sousPage;
        f.SelectionnerSousPage();
    };
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        f.PanelPreference->move(0, 0);
        // Takes the larger size in each direction: a 300 by 200 host with a 400 by 150 hint gives
        // 400 by 200, so the panel may extend beyond a small host.
        f.PanelPreference->resize(hote->size().expandedTo(f.PanelPreference->sizeHint()));
        f.PanelPreference->show();
    };
    // Adding the panel to the form's layout also makes the form its parent again, so it no longer
    // depends on the host's lifetime.
    e.SurRendre = [](F& f) { f.layout()->addWidget(f.PanelPreference); };
    return e;
}();

} // namespace

// A panel still placed by an earlier call is withdrawn before the new display, so calling this
// twice in a row is allowed. The last argument is ignored and the result is always 0.
int32_t OuvrirOngletPreferences(QWidget* hote, int32_t sousPage, bool) {
    ecranPreferences.Retirer();
    ecranPreferences.Afficher(hote, sousPage);
    return 0;
}

void FermerOngletPreferences() { ecranPreferences.Retirer(); }

void InitialiserPreferences() {
    Preferences = {};
    EnregistrerOngletParametres(opPreferences, {[](QWidget* hote, int32_t sousPage) { return OuvrirOngletPreferences(hote, sousPage, false); },
                                                FermerOngletPreferences});
    // The block is three bytes, and the reader and the writer must keep the same order. A short
    // read returns false and leaves Preferences untouched. Any non-zero byte counts as true for
    // the first two, and a third byte above 2 becomes 0: bytes 1, 0, 7 give true, false and 0.
    addUserSettingsBlock(
        kCleBloc, 1,
        [](FluxBase& f, uint16_t) {
            uint8_t o[3];
            if (!f.Lire(o, 3)) return false;
            Preferences = {o[0] != 0, o[1] != 0, uint8_t(o[2] <= 2 ? o[2] : 0)};
            return true;
        },
        [](FluxBase& f) {
            const uint8_t o[3] = {Preferences.MasquerMessages, Preferences.CorrectionAuto, Preferences.OptionExportBrevet};
            f.Ecrire(o, 3);
        },
        [] { Preferences = {}; });
}

// The panel is given back first, while the tab is still registered. The block is then removed
// under its key, and an empty entry replaces the tab's opening and closing functions.
void FinaliserPreferences() {
    FermerOngletPreferences();
    RetirerBlocParametresUtilisateur(kCleBloc);
    EnregistrerOngletParametres(opPreferences, {});
}

} // namespace tvl
