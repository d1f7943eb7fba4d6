/*
 * Lets an administrator edit the two consultation modes of the open base on working copies, which
 * reach the base when the form closes. A mode climbs three states in order: active, confirmation
 * open, functions open; Complet reads the last one, reached when the confirmation matches the
 * password. Setters and field handlers call each other, because text or ticks set by code come
 * back through the same handlers as typing and clicks, so the order in which controls are enabled
 * and filled matters. FormClose drops unfinished modes, tries Reporter on a copy, then applies it
 * to the stored modes. The button of mode 1 resets the stored modes at once.
 */
#include "admin/consultation/ModesConsultation.h"

#include <QApplication>
#include <QGroupBox>
#include <QPalette>
#include <QSpinBox>
#include <algorithm>
#include <cstring>

#include "admin/AccesDroits.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDialogue.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "foundation/Codage.h"
#include "foundation/Cryptage.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/ChangementHorsEnregistrements.h"
#include "tables/UniteTable.h"

namespace tvl {

using namespace vcl;

TFicheModeConsult* FicheModeConsult = nullptr;

namespace {

// Shared by the reset and by the closing of the form, so both changes run under the same command
// number.
constexpr uint32_t CM_MODIFIER_MODES_CONSULTATION = 0x80010013;
constexpr int kLongueurTimbre = 4;
// With the 4 stamp bytes, 12 characters make up the 16 bytes that a stored password can hold after
// its length byte.
constexpr int kLongueurMotDePasseModesConsultation = 12;

// The search covers the whole length of the string, so a zero byte in the middle of a code is
// found, where a C string function would stop at it.
bool SansOctetNul(const std::string& s) { return s.find('\0') == std::string::npos; }

std::string TexteModesConsultation(const TCustomEdit* e) { return e->Text(); }

// Les fonctionnalités remises à zéro d'un mode : les huit interrupteurs à la valeur, 0 semaine avant
// et 1 après ; les statistiques et la semaine seule ne bougent pas.
void RemettreFonctionnalites(std::array<uint8_t, 24>& f, uint8_t valeur) {
    for (size_t champ : {kFctFichesEleves, kFctAbsences, kFctZentil, kFctBulletins, kFctOrientation, kFctImpressions,
                         kFctImpressionBulletins, kFctPunitionsSanctions})
        f[champ] = valeur;
    // The week counts are integers laid over the same 24 bytes as the switches, so they are
    // written through the type that knows their layout. The copy starts from the bytes already
    // switched, and the result is copied back whole.
    TFonctionnalitesModeConsultation t;
    t.Octets = f;
    t.EcrireEntier(kFctSemainesAvant, 0);
    t.EcrireEntier(kFctSemainesApres, 1);
    f = t.Octets;
}

// Changes the text role of the palette only, independently of the enabled state: black for a
// counter in use, grey (160, 160, 160) otherwise.
void Couleur(QWidget* w, bool noir) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, noir ? QColor(Qt::black) : QColor(0xA0, 0xA0, 0xA0));
    w->setPalette(p);
}

// Un champ de mot de passe qui garde Entrée pour lui.
class TChampMotDePasse : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
    // Claiming Enter lets it reach the OnKeyDown handlers set in ConstruireMode, which validate
    // the field, rather than the default button of the form.
    bool WantKey(uint16_t touche, TShiftState s) override { return touche == VK_RETURN || TCustomEdit::WantKey(touche, s); }
};

} // namespace

// Returns a length byte followed by up to 16 code bytes, zero-filled. A 16-byte code that breaks
// either file form (first byte above 16, no zero byte) is recoded under other stamps until one
// fits; a code of another length is kept as it came.
std::array<uint8_t, 17> CoderMotDePasseModeConsultation(const std::string& clair) {
    const std::string code = TMotDePasse::Coder(clair, {});
    std::string retenu = code;
    // Le timbre se lit en clair dans le code : un autre timbre donne un autre code du même texte.
    if (code.size() == 16 && !(uint8_t(code[0]) > 16 && SansOctetNul(code))) {
        // Appliquer undoes its own coding: given the code, it gives back the text behind the 4
        // stamp bytes, and given a new stamp with that text, it codes it again below.
        const std::string texte = TEncryption::Appliquer(code, kLongueurTimbre).substr(kLongueurTimbre);
        // Tries walk the first two stamp bytes through non-zero values: try 0 gives 17 and 1, try
        // 238 gives 255 and 1, try 239 gives 17 and 2. That makes 239 x 255 = 60945 pairs, fewer
        // than the 65536 tries, so each pair gets its turn. If none fits, the first code stays.
        for (uint32_t essai = 0; essai < 0x10000; ++essai) {
            std::string timbre = code.substr(0, kLongueurTimbre);
            timbre[0] = char(17 + essai % 239);
            timbre[1] = char(1 + (essai / 239) % 255);
            // The last two stamp bytes keep their values unless they are zero, since a zero there
            // would make each candidate fail the test.
            if (timbre[2] == 0) timbre[2] = 1;
            if (timbre[3] == 0) timbre[3] = 1;
            const std::string candidat = TEncryption::Appliquer(timbre + texte, kLongueurTimbre);
            if (SansOctetNul(candidat)) {
                retenu = candidat;
                break;
            }
        }
    }
    std::array<uint8_t, 17> r{};
    const size_t n = std::min<size_t>(retenu.size(), 16);
    r[0] = uint8_t(n);
    std::memcpy(r.data() + 1, retenu.data(), n);
    return r;
}

std::string MotDePasseModeConsultation(int mode) {
    // An index outside 0 and 1 gives an empty string, which callers read as an inactive mode.
    if (mode < 0 || mode > 1) return {};
    const auto& m = ParametresBaseCourante().Consultation[size_t(mode)].MotDePasse;
    // The length byte comes from the base, so it is capped at 16 to keep the read inside the
    // 17-byte array.
    const size_t n = std::min<size_t>(m[0], 16);
    return TMotDePasse::Decoder(std::string(reinterpret_cast<const char*>(m.data() + 1), n));
}

void RemettreFonctionnalitesModesConsultation(std::array<ModeConsultation, 2>& modes) {
    for (size_t n = 0; n < 2; ++n) RemettreFonctionnalites(modes[n].Acces, n == 0 ? 1 : 0);
}

bool ModesConsultationParDefaut() {
    // The result is that of ChangerHorsEnregistrements: on false, ButtonMode1Click stops before
    // touching the form. Only the stored modes are reset here; an open form keeps its own copies.
    return ChangerHorsEnregistrements(CM_MODIFIER_MODES_CONSULTATION, [] {
        // relu dans le crochet : l'en-tête vient d'y être relu
        auto& modes = ParametresBaseCourante().Consultation;
        for (ModeConsultation& m : modes) m.MotDePasse = CoderMotDePasseModeConsultation("");
        RemettreFonctionnalitesModesConsultation(modes);
    });
}

// ---------------------------------------------------------------- la fiche

void TFicheModeConsult::ConstruireMode(int n) {
    // The lambdas below capture the index n and look the mode up again when they run, because this
    // reference ends with the method.
    TControlesModeConsult& m = Modes[size_t(n)];
    const std::string suffixe = std::to_string(n + 1);
    auto nom = [&](QWidget* w, const char* racine) { w->setObjectName(QString::fromLatin1(racine) + QString::fromStdString(suffixe)); };
    auto etiquette = [&](QWidget* parent, const std::string& texte, int x, int y, int largeur) {
        auto* l = new TLabel(parent);
        l->SetCaption(texte);
        l->SetBounds(x, y, largeur, 16);
        return l;
    };
    auto boite = [&](QWidget* parent, const char* racine, const std::string& texte, int x, int y) {
        auto* c = new TCheckBox(parent);
        nom(c, racine);
        c->SetCaption(texte);
        c->SetBounds(x, y, 290, 20);
        // toggled also fires when code changes a tick, not just on a user click.
        // CheckBoxFonctionnalitesClick tells the two apart by the enabled state, so a box that
        // must be unticked without losing its right has to be disabled first.
        QObject::connect(c, &QCheckBox::toggled, this, [this, n, c](bool) { CheckBoxFonctionnalitesClick(n, c); });
        return c;
    };
    auto champ = [&](QWidget* parent, const char* racine, int y) {
        auto* e = new TChampMotDePasse(parent);
        nom(e, racine);
        e->SetMaxLength(kLongueurMotDePasseModesConsultation);
        e->SetPasswordChar('*');
        e->SetBounds(150, y, 150, 22);
        return e;
    };

    m.GroupBoxMode = new QGroupBox(win::ToQString("  " + (n == 0 ? TraduireCle("EcnModeConsultModeConsultation1")
                                                               : TraduireCle("EcnModeConsultModeConsultation2"))),
                                   this);
    nom(m.GroupBoxMode, "GroupBoxMode");
    // Mode 1 lands at x = 8 and mode 2 at 8 + 331 = 339, in line with ButtonMode1 and ButtonMode2.
    m.GroupBoxMode->setGeometry(8 + n * 331, 104, 323, 424);
    QWidget* g = m.GroupBoxMode;
    m.LabelControleAcces = etiquette(g, TraduireCle("EcnModeConsultControleAcces"), 10, 22, 300);
    m.LabelMotDePasse = etiquette(g, TraduireCle("EcnModeConsultMotDePasse"), 20, 48, 128);
    m.EditPassword = champ(g, "EditPassword", 44);
    m.LabelConfirmation = etiquette(g, TraduireCle("EcnModeConsultConfirmation"), 20, 74, 128);
    m.EditConfirm = champ(g, "EditConfirm", 70);
    m.LabelFonctionnalites = etiquette(g, TraduireCle("EcnModeConsultFonctionnalites"), 10, 102, 300);
    m.CheckBoxInfoEleve = boite(g, "CheckBoxInfoEleve", TraduireCle("EcnModeConsultAccesInfos"), 20, 122);
    m.CheckBoxZentil = boite(g, "CheckBoxZentil", TraduireCle("EcnModeConsultAccesZentils"), 20, 142);
    m.CheckBoxBulletin = boite(g, "CheckBoxBulletin", TraduireCle("EcnModeConsultAccesBulletinsEtAppeciations"), 20, 162);
    m.CheckBoxImpression = boite(g, "CheckBoxImpression", TraduireCle("EcnModeConsultToutesLesImpressions"), 20, 182);
    m.CheckBoxImprBulletin = boite(g, "CheckBoxImprBulletin", TraduireCle("EcnModeConsultImpressionBulletins"), 38, 202);
    m.CheckBoxOrientation = boite(g, "CheckBoxOrientation", TraduireCle("EcnModeConsultAccesOrientation"), 20, 222);
    m.CheckBoxPunitionSanction = boite(g, "CheckBoxPunitionSanction", TraduireCle("EcnModeConsultPunitionsEtSanctions"), 20, 242);

    m.GroupBoxAbsencesRetards = new QGroupBox(win::ToQString(TraduireCle("EcnModeConsultAbsencesRetards")), g);
    nom(m.GroupBoxAbsencesRetards, "GroupBoxAbsencesRetards");
    m.GroupBoxAbsencesRetards->setGeometry(10, 268, 303, 148);
    QWidget* a = m.GroupBoxAbsencesRetards;
    m.CBToutesLesAbsences = boite(a, "CBToutesLesAbsences", TraduireCle("EcnModeConsultToutesLesAbsences"), 10, 20);
    m.CBAbsencesSemaine = boite(a, "CBAbsencesSemaine", TraduireCle("EcnModeConsultAbsencesSemaineEnCours"), 10, 42);
    m.LabelAvant = etiquette(a, TraduireCle("EcnModeConsultAbsencesAvantSemaine"), 30, 68, 200);
    m.LabelApres = etiquette(a, TraduireCle("EcnModeConsultAbsencesSuivantSemaine"), 30, 94, 200);
    for (auto [compteur, racine, y, liaisonAvant] : {std::tuple{&m.UpDownAvant, "UpDownAvant", 64, true}, std::tuple{&m.UpDownApres, "UpDownApres", 90, false}}) {
        // une copie nommée : clang 14 ne capture pas une liaison structurée
        const bool avant = liaisonAvant;
        auto* s = new QSpinBox(a);
        nom(s, racine);
        // The range also binds values read from the base: a stored 60 is shown as 52, and the
        // valueChanged signal then writes 52 into the working copy.
        s->setRange(0, 52);
        s->setGeometry(236, y, 56, 22);
        QObject::connect(s, &QSpinBox::valueChanged, this, [this, n, avant](int) { UpDownClick(n, avant); });
        *compteur = s;
    }
    m.CBAutoriserStatistiques = boite(a, "CBAutoriserStatistiques", TraduireCle("EcnModeConsultAccesStatistiques"), 10, 120);

    m.EditPassword->OnChange = [this, n](TObject*) {
        TCustomEdit* e = Modes[size_t(n)].EditPassword;
        const QString majuscules = e->text().toUpper();
        if (majuscules != e->text()) {
            // la mise en capitales rappelle ce gestionnaire
            const int curseur = e->cursorPosition();
            // The nested call finds the text already in capitals and runs EditPasswordChange
            // itself; the return keeps the outer call from running it a second time.
            e->setText(majuscules);
            e->setCursorPosition(curseur);
            return;
        }
        EditPasswordChange(n);
    };
    m.EditConfirm->OnChange = [this, n](TObject*) {
        TCustomEdit* e = Modes[size_t(n)].EditConfirm;
        const QString majuscules = e->text().toUpper();
        if (majuscules != e->text()) {
            const int curseur = e->cursorPosition();
            e->setText(majuscules);
            e->setCursorPosition(curseur);
            return;
        }
        EditConfirmChange(n);
    };
    m.EditPassword->OnKeyDown = [this, n](TObject*, uint16_t& touche, TShiftState) {
        if (touche != VK_RETURN) return;
        // Zeroing the key marks it as handled, so Enter does nothing beyond EditPasswordKeyPress.
        touche = 0;
        EditPasswordKeyPress(n);
    };
    m.EditConfirm->OnKeyDown = [this, n](TObject*, uint16_t& touche, TShiftState) {
        if (touche != VK_RETURN) return;
        touche = 0;
        EditConfirmKeyPress(n);
    };
    m.EditConfirm->OnExit = [this, n](TObject*) { EditConfirmExit(n); };
}

TFicheModeConsult::TFicheModeConsult(QWidget* owner) : TForm(owner) {
    SetName("FicheModeConsult");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnModeConsultTitreFenetre"));
    SetBounds(0, 0, 670, 570);

    GroupBoxConsultSansMotDePasse = vcl::Child<QGroupBox>(this, "GroupBoxConsultSansMotDePasse")
            .Text(win::ToQString(TraduireCle("EcnModeConsultProvisoireSansMDP")))
            .Bounds(8, 4, 654, 62);
    LabelModeProvisoire = vcl::Child<TLabel>(GroupBoxConsultSansMotDePasse, "LabelModeProvisoire");
    LabelModeProvisoire->SetWordWrap(true);
    LabelModeProvisoire->SetAutoSize(false);
    LabelModeProvisoire->SetBounds(10, 20, 634, 36);
    LabelModeProvisoire->SetCaption(TraduireCle("EcnModeConsultModeProvisoire"));

    ButtonMode1 = vcl::Child<TVyxSpeedButton>(this, "ButtonMode1").Bounds(8, 72, 323, 26);
    ButtonMode1->OnClick = [this](TObject*) { ButtonMode1Click(); };
    ButtonMode2 = vcl::Child<TVyxSpeedButton>(this, "ButtonMode2").Bounds(339, 72, 323, 26);
    ButtonMode2->OnClick = [this](TObject*) { ButtonMode2Click(); };
    for (int n = 0; n < 2; ++n) ConstruireMode(n);

    BtnFermer = vcl::Child<TVyxSpeedButton>(this, "BtnFermer").Caption(TraduireCle("TvlConstFermer"));
    BtnFermer->Cancel = true;
    BtnFermer->ModalResult = mrCancel;
    BtnFermer->SetBounds(570, 536, 92, 26);

    // les copies de travail, puis les états posés d'après elles
    const auto& stockes = ParametresBaseCourante().Consultation;
    // Copies are read once, when the form is built; OuvrirModesConsultation builds a new form at
    // each opening so that they match the base.
    for (size_t n = 0; n < 2; ++n) {
        Modes[n].Fonctionnalites.Octets = stockes[n].Acces;
        Modes[n].MotDePasse = MotDePasseModeConsultation(int(n));
    }
    // While this is set, the three setters skip their "state unchanged" shortcut. Without it,
    // closing a mode whose flags already start at false would leave its controls as they were
    // created.
    initialisation_ = true;
    // tout fermé d'abord, puis chaque mode ouvert d'après son mot de passe gardé
    for (int n = 0; n < 2; ++n) DefinirConfirmation(n, false);
    // Mode 1 goes first because mode 2 depends on it twice: it opens only if mode 1 is active, and
    // EditPasswordChange compares its password with the text already in the field of mode 1.
    DefinirActif(0, !Modes[0].MotDePasse.empty());
    DefinirActif(1, Modes[0].Actif && !Modes[1].MotDePasse.empty());
    initialisation_ = false;
    // Filling the password fields went through EditPasswordChange, which takes the default role
    // away from the close button; it is given back here.
    Defaut(true);

    // Quitter un mode inachevé pour l'autre le referme.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* vers) {
        // Ignores focus that leaves the application, goes to another window such as a message box,
        // or moves while the form is hidden; otherwise a warning about a password would close the
        // mode being typed.
        if (!vers || vers->window() != this || !isVisible()) return;
        const auto dans = [vers](QWidget* w) { return w && (w == vers || w->isAncestorOf(vers)); };
        const TControlesModeConsult& m2 = Modes[1];
        const bool fin2 = dans(m2.CheckBoxPunitionSanction) || dans(m2.GroupBoxAbsencesRetards);
        // Entering the group of mode 2 tests mode 1, and entering that of mode 1 tests mode 2. The
        // controls gathered in fin2 test mode 2 itself, which leaves a confirmed mode untouched.
        if (!fin2 && dans(m2.GroupBoxMode)) FermerModeSiIncomplet(0);
        else if (fin2 || dans(Modes[0].GroupBoxMode)) FermerModeSiIncomplet(1);
    });
    OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

// Decides whether Enter closes the form: off while a password is being entered, on again once the
// confirmation is accepted.
void TFicheModeConsult::Defaut(bool fermer) { BtnFermer->Default = fermer; }

// Switching a mode off empties its fields but leaves MotDePasse in the working copy, so switching
// it on again during the same session brings the password back already confirmed.
void TFicheModeConsult::DefinirActif(int n, bool a) {
    TControlesModeConsult& m = Modes[size_t(n)];
    if (m.Actif == a && !initialisation_) return;
    m.Actif = a;
    m.GroupBoxMode->setEnabled(a);
    m.LabelControleAcces->setEnabled(a);
    m.LabelMotDePasse->setEnabled(a);
    m.EditPassword->setEnabled(a);
    if (a) {
        // les gestionnaires de changement confirment un mot de passe déjà gardé
        const std::string motDePasse = m.MotDePasse;
        // The password must be set before the confirmation. Its handler empties the confirmation
        // and opens that step; the same text set next then matches and opens the functions. The
        // other way round, the confirmation would be wiped.
        m.EditPassword->SetText(motDePasse);
        m.EditConfirm->SetText(motDePasse);
    } else {
        m.EditPassword->SetText("");
        // Needed when the password field was already empty: setting an empty text then changes
        // nothing and no handler runs.
        DefinirConfirmation(n, false);
    }
    TVyxSpeedButton* bouton = n == 0 ? ButtonMode1 : ButtonMode2;
    if (a) bouton->SetCaption(TraduireCle("EcnModeConsultDesactiver") + (n == 0 ? " n\xB0" "1" : " n\xB0" "2"));
    else bouton->SetCaption(n == 0 ? TraduireCle("EcnModeConsultActiverMode1") : TraduireCle("EcnModeConsultActiverMode2"));
    // With mode 2 active and mode 1 confirmed, the button of mode 1 is hidden, so mode 1 can't be
    // switched off under mode 2.
    if (n == 1) ButtonMode1->setVisible(!(Modes[1].Actif && Complet(0)));
}

// Closing this step closes the functions as well, so a mode never keeps open functions behind a
// closed confirmation. Opening it leaves them shut until the texts match.
void TFicheModeConsult::DefinirConfirmation(int n, bool a) {
    TControlesModeConsult& m = Modes[size_t(n)];
    if (m.ConfirmationOuverte == a && !initialisation_) return;
    m.ConfirmationOuverte = a;
    m.LabelConfirmation->setEnabled(a);
    m.EditConfirm->setEnabled(a);
    if (!a) {
        m.EditConfirm->SetText("");
        DefinirFonctionnalites(n, false);
    }
}

void TFicheModeConsult::Compteurs(int n, bool actifs, bool noirs) {
    TControlesModeConsult& m = Modes[size_t(n)];
    for (QWidget* w : std::initializer_list<QWidget*>{m.UpDownAvant, m.UpDownApres, m.LabelAvant, m.LabelApres}) w->setEnabled(actifs);
    Couleur(m.UpDownAvant, noirs);
    Couleur(m.UpDownApres, noirs);
}

// Printing reports needs both the reports and the printing rights. The box is disabled before it
// is unticked, so its own right survives: printing switched off and on again brings back a right
// that was at 1.
void TFicheModeConsult::EvaluerImpressionBulletins(int n) {
    TControlesModeConsult& m = Modes[size_t(n)];
    const auto& f = m.Fonctionnalites.Octets;
    const bool permise = m.FonctionnalitesOuvertes && f[kFctBulletins] == 1 && f[kFctImpressions] == 1;
    m.CheckBoxImprBulletin->setEnabled(permise);
    m.CheckBoxImprBulletin->SetChecked(permise && f[kFctImpressionBulletins] == 1);
}

// Opens or closes the rights of a mode and redraws them from the working copy. Closing shows empty
// boxes but keeps the rights, so a password retyped and confirmed finds them again.
void TFicheModeConsult::DefinirFonctionnalites(int n, bool c) {
    TControlesModeConsult& m = Modes[size_t(n)];
    if (m.FonctionnalitesOuvertes == c && !initialisation_) return;
    m.FonctionnalitesOuvertes = c;
    m.LabelFonctionnalites->setEnabled(c);
    // une case fermée l'est avant d'être décochée : son champ reste tel quel
    const auto coche = [&](TCheckBox* b, size_t champ) {
        b->setEnabled(c);
        b->SetChecked(c && m.Fonctionnalites.Octets[champ] == 1);
    };
    coche(m.CheckBoxInfoEleve, kFctFichesEleves);
    coche(m.CheckBoxZentil, kFctZentil);
    coche(m.CheckBoxBulletin, kFctBulletins);
    coche(m.CheckBoxImpression, kFctImpressions);
    coche(m.CheckBoxOrientation, kFctOrientation);
    coche(m.CheckBoxPunitionSanction, kFctPunitionsSanctions);
    EvaluerImpressionBulletins(n);
    // The inner group is enabled before its boxes: a box in a disabled group counts as disabled,
    // and its handler would return early.
    m.GroupBoxAbsencesRetards->setEnabled(c);
    coche(m.CBAbsencesSemaine, kFctSemaineCouranteSeule);
    m.CBToutesLesAbsences->setEnabled(c);
    // The current-week right wins: if both absence rights are stored at 1, the week box is ticked
    // and this one is not.
    m.CBToutesLesAbsences->SetChecked(c && m.Fonctionnalites.Octets[kFctAbsences] == 1 && !m.CBAbsencesSemaine->Checked());
    m.UpDownAvant->setValue(m.Fonctionnalites.LireEntier(kFctSemainesAvant));
    m.UpDownApres->setValue(m.Fonctionnalites.LireEntier(kFctSemainesApres));
    Compteurs(n, c && !m.CBToutesLesAbsences->Checked(), m.CBAbsencesSemaine->Checked());
    coche(m.CBAutoriserStatistiques, kFctStatistiquesAbsences);
    // The working password is taken only here, at the moment the confirmation matches, so a
    // half-typed password never reaches MotDePasse.
    if (c) m.MotDePasse = TexteModesConsultation(m.EditPassword);
    if (n == 0) {
        // Mode 2 can be reached once mode 1 is confirmed, or when it is itself already confirmed.
        ButtonMode2->setVisible(c || Complet(1));
        if (!c) ButtonMode1->setVisible(true);
    }
}

void TFicheModeConsult::CheckBoxFonctionnalitesClick(int n, TCheckBox* b) {
    TControlesModeConsult& m = Modes[size_t(n)];
    // A disabled box was changed by the form while closing a step, not by a choice of the user, so
    // the right it stands for must not move.
    if (!b->isEnabled()) return;
    auto& f = m.Fonctionnalites.Octets;
    const bool v = b->Checked();
    if (b == m.CBAutoriserStatistiques) {
        // Statistics need one of the two absence boxes. The tick is refused by clearing the right
        // and unticking, which calls this method again with false and ends at once.
        if (v && !m.CBToutesLesAbsences->Checked() && !m.CBAbsencesSemaine->Checked()) {
            f[kFctStatistiquesAbsences] = 0;
            b->SetChecked(false);
            return;
        }
        f[kFctStatistiquesAbsences] = v;
        return;
    }
    const std::pair<TCheckBox*, size_t> champs[] = {
        {m.CheckBoxInfoEleve, kFctFichesEleves},         {m.CheckBoxZentil, kFctZentil},
        {m.CheckBoxBulletin, kFctBulletins},             {m.CheckBoxImpression, kFctImpressions},
        {m.CheckBoxImprBulletin, kFctImpressionBulletins}, {m.CheckBoxOrientation, kFctOrientation},
        {m.CheckBoxPunitionSanction, kFctPunitionsSanctions}, {m.CBToutesLesAbsences, kFctAbsences},
        {m.CBAbsencesSemaine, kFctSemaineCouranteSeule},
    };
    for (const auto& [boite, champ] : champs)
        if (boite == b) f[champ] = v;
    if (b == m.CBToutesLesAbsences) {
        if (!v && !m.CBAbsencesSemaine->Checked()) m.CBAutoriserStatistiques->SetChecked(false);
        // The two absence boxes exclude each other through this nested call: unticking the week
        // box runs this method for it, which clears its right. The counters are set after that,
        // from its final state.
        if (v) m.CBAbsencesSemaine->SetChecked(false);
        Compteurs(n, m.CBAbsencesSemaine->Checked(), m.CBAbsencesSemaine->Checked());
    } else if (b == m.CBAbsencesSemaine) {
        if (v) {
            m.CBToutesLesAbsences->SetChecked(false);
            // Choosing the current week drops the statistics; the user may tick them again, since
            // an absence box is then ticked.
            m.CBAutoriserStatistiques->SetChecked(false);
        }
        Compteurs(n, v, v);
    } else if (b == m.CheckBoxBulletin || b == m.CheckBoxImpression) {
        // Unlike the loss of the printing right, losing the reports clears the right to print
        // them, so ticking reports again does not restore it.
        if (b == m.CheckBoxBulletin && !v) f[kFctImpressionBulletins] = 0;
        EvaluerImpressionBulletins(n);
    }
}

void TFicheModeConsult::UpDownClick(int n, bool avant) {
    TControlesModeConsult& m = Modes[size_t(n)];
    QSpinBox* s = avant ? m.UpDownAvant : m.UpDownApres;
    m.Fonctionnalites.EcrireEntier(avant ? kFctSemainesAvant : kFctSemainesApres, s->value());
}

void TFicheModeConsult::EditPasswordChange(int n) {
    TControlesModeConsult& m = Modes[size_t(n)];
    Defaut(false);
    // Any edit of the password cancels the confirmation: emptying that field runs
    // EditConfirmChange, which closes the functions.
    m.EditConfirm->SetText("");
    const std::string mdp = TexteModesConsultation(m.EditPassword);
    // For mode 2, a password equal to that of mode 1 keeps the confirmation closed. While mode 2
    // is being typed, "AB" against a mode 1 password "ABC" opens it, and adding the "C" closes it
    // again.
    DefinirConfirmation(n, !mdp.empty() && (n == 0 || mdp != TexteModesConsultation(Modes[0].EditPassword)));
}

void TFicheModeConsult::EditPasswordKeyPress(int n) {
    TControlesModeConsult& m = Modes[size_t(n)];
    const std::string mdp = TexteModesConsultation(m.EditPassword);
    std::string refus;
    if (mdp.empty()) refus = TraduireCle("EcnModeConsultDoitAvoirMotDePasse");
    else if (n == 1 && mdp == TexteModesConsultation(Modes[0].EditPassword)) refus = TraduireCle("EcnModeConsult2ModesDoiventAvoirMDPDifferents");
    if (refus.empty()) {
        m.EditConfirm->SetFocus();
        return;
    }
    // EditPasswordChange already keeps the confirmation closed in these two cases; Enter is where
    // the user is told why.
    AfficherMessage(true, refus, "", gmInformation, mbOK);
    m.EditPassword->SetText("");
    DefinirConfirmation(n, false);
}

void TFicheModeConsult::EditConfirmChange(int n) {
    TControlesModeConsult& m = Modes[size_t(n)];
    const std::string confirmation = TexteModesConsultation(m.EditConfirm);
    // The functions follow each keystroke: they open when the two texts become equal and close as
    // soon as they differ.
    DefinirFonctionnalites(n, !confirmation.empty() && confirmation == TexteModesConsultation(m.EditPassword));
    // un texte posé par la fiche (le champ n'a pas le focus) ferme un mode déjà confirmé
    if (focusWidget() != m.EditConfirm) m.EditConfirm->setEnabled(m.ConfirmationOuverte && confirmation.empty());
}

void TFicheModeConsult::EditConfirmKeyPress(int n) {
    TControlesModeConsult& m = Modes[size_t(n)];
    if (TexteModesConsultation(m.EditConfirm) != TexteModesConsultation(m.EditPassword)) {
        AfficherMessage(true, TraduireCle("EcnModeConsultMDPEtConfirmationIncorrect"), "", gmInformation, mbOK);
        m.EditConfirm->SetText("");
        return;
    }
    Defaut(true);
    // Moving the focus leaves the confirmation field, and its OnExit then locks it through
    // EditConfirmExit.
    BtnFermer->setFocus(Qt::OtherFocusReason);
}

void TFicheModeConsult::EditConfirmExit(int n) {
    if (Complet(n)) Modes[size_t(n)].EditConfirm->setEnabled(false);
}

// A confirmed mode is already active, so DefinirActif returns without change; an active mode that
// isn't confirmed is switched off.
void TFicheModeConsult::FermerModeSiIncomplet(int n) { DefinirActif(n, Complet(n)); }

void TFicheModeConsult::ButtonMode1Click() {
    // The stored modes are reset whether the button switches mode 1 on or off. The working copies
    // stay, and FormClose writes back those that are still confirmed.
    if (!ModesConsultationParDefaut()) return;
    DefinirActif(0, !Modes[0].Actif);
    if (Modes[0].Actif && Modes[0].MotDePasse.empty()) {
        Modes[0].EditPassword->SetFocus();
        Defaut(false);
    }
    FichierBaseDonnees.MarquerBaseModifiee();
}

// Nothing is written to the base here, in contrast to the button of mode 1: the change waits for
// FormClose.
void TFicheModeConsult::ButtonMode2Click() {
    DefinirActif(1, !Modes[1].Actif);
    if (Modes[1].Actif && Modes[1].MotDePasse.empty()) {
        Modes[1].EditPassword->SetFocus();
        Defaut(false);
    }
    ButtonMode2->setVisible(Complet(0) || Complet(1));
}

void TFicheModeConsult::FormClose() {
    // A mode that is not confirmed at closing counts as having no password. This must come before
    // Reporter, which codes whatever MotDePasse holds.
    for (int n = 0; n < 2; ++n)
        if (!Complet(n)) Modes[size_t(n)].MotDePasse.clear();
    // essayé d'abord sur une copie : un changement est refusé en consultation avant que rien ne bouge
    std::array<ModeConsultation, 2> essai = ParametresBaseCourante().Consultation;
    // The refusal is asked for only if something would change, so closing an untouched form in
    // consultation raises no objection.
    if (Reporter(essai) && ReseauRefuserChangement()) return;
    // Both objects live until the end of the method, so the second Reporter and the marking of the
    // base happen inside the command and the hook.
    TCommandeEnCours commande(CM_MODIFIER_MODES_CONSULTATION);
    TCrochetTable crochet;
    // relu dans le crochet : sur une base à fichiers par table, l'en-tête vient d'y être relu
    if (Reporter(ParametresBaseCourante().Consultation)) FichierBaseDonnees.MarquerBaseModifiee();
}

// Passwords are compared in clear, because the same text gives different codes under different
// stamps. Rights count as changed only for a confirmed mode, and s receives its new values whether
// or not the result is true.
bool TFicheModeConsult::Reporter(std::array<ModeConsultation, 2>& s) const {
    bool modifiee = false;
    // The constructor opens mode 2 only behind an active mode 1, so a lone mode 2 is stored in
    // first place.
    if (!Complet(0) && Complet(1)) {
        // le mode 2 prend la place du mode 1
        s[1].Acces = s[0].Acces;
        s[0].Acces = Modes[1].Fonctionnalites.Octets;
        s[0].MotDePasse = CoderMotDePasseModeConsultation(Modes[1].MotDePasse);
        s[1].MotDePasse = CoderMotDePasseModeConsultation("");
        modifiee = true;
    } else {
        for (int n = 0; n < 2; ++n) {
            const TControlesModeConsult& m = Modes[size_t(n)];
            if (MotDePasseModeConsultation(n) != m.MotDePasse ||
                (Complet(n) && std::memcmp(m.Fonctionnalites.Octets.data(), s[size_t(n)].Acces.data(), 24) != 0))
                modifiee = true;
            s[size_t(n)].MotDePasse = CoderMotDePasseModeConsultation(m.MotDePasse);
            if (Complet(n)) s[size_t(n)].Acces = m.Fonctionnalites.Octets;
        }
    }
    return modifiee;
}

void OuvrirModesConsultation() {
    // The previous form outlives its closing and is freed here, but only if
    // DesinscrireFicheOuverte answers true; otherwise the pointer is just dropped.
    if (FicheModeConsult && DesinscrireFicheOuverte(FicheModeConsult)) delete FicheModeConsult;
    FicheModeConsult = nullptr;
    auto* f = new TFicheModeConsult();
    FicheModeConsult = f;
    f->ShowModal();
    // Registered once ShowModal has returned, so the closed form stays alive until the next
    // opening or FinaliserModesConsultation.
    InscrireFicheOuverte(f, &FicheModeConsult);
}

// Avec les réglages de la base, après les onglets de la fenêtre des paramètres.
void InitialiserModesConsultation() {
    // The command requires a loaded base and an administrator in modification mode.
    RegistreCoquille().AjouterCommande({"CmdModesConsultation", "FenCmdModesConsultation", kMenuParametres, 40, 0, -1, 0,
                                        [](int32_t) { OuvrirModesConsultation(); },
                                        [] { return BaseChargee() && droits::EstAdministrateurEnModification(); }});
}

void FinaliserModesConsultation() {
    // Same release as in OuvrirModesConsultation, for a form still kept when the module is shut
    // down.
    if (FicheModeConsult && DesinscrireFicheOuverte(FicheModeConsult)) delete FicheModeConsult;
    FicheModeConsult = nullptr;
}

} // namespace tvl
