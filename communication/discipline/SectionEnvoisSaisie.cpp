/*
 * Builds and drives the part of the discipline entry window that shows, chooses and sends the
 * letter and SMS templates of the window's records. Actualiser reads those records again and
 * derives from them the common templates, the enabled controls and the "sent" marks, which the
 * click handlers then rely on. A choice goes through PoserModele into the records, a launch goes
 * to the mail-merge window or the SMS senders, and both end by refreshing the window and then the
 * section. The initialisation registers the hooks that create and refresh the section, and the
 * responders that bring the edit menu's commands to the same handlers.
 */
#include "communication/discipline/SectionEnvoisSaisie.h"

#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QToolButton>
#include <vector>

#include "communication/discipline/FicheLancementPublipostagePunition.h"
#include "communication/mailmerge/ApercuSMS.h"
#include "communication/sms/EditionEnvoiSMS.h"
#include "communication/sms/FicheLancementSMSPunition.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/EntreesSelection.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/dialogs/PatienterImpression.h"
#include "schoollife/discipline/AffSaisiePunition.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/ControlesSaisieDiscipline.h"
#include "schoollife/discipline/FicheSaisieDiscipline.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/FicheSaisieSanction.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

// Punishments and sanctions are different record types with the same field names, so one generic
// lambda fills the result from either. An unreadable record gives nullopt, which callers skip or
// stop on.
std::optional<EnvoisEnregistrementDiscipline> LireEnvoisDiscipline(GenreSaisieDiscipline genre, uint32_t numero) {
    EnvoisEnregistrementDiscipline e;
    const auto remplir = [&e](const auto& r) {
        e.Eleve = r.Eleve;
        e.LettreType = r.LettreType;
        e.SMSType = r.SMSType;
        e.CourrierEnvoye = r.CourrierEnvoye != 0;
        e.SMSEnvoye = r.SMSEnvoye != 0;
    };
    if (genre == GenreSaisieDiscipline::Punitions) {
        const auto p = LireEnregistrement<Punition>(numero);
        if (!p) return std::nullopt;
        remplir(*p);
    } else {
        const auto s = LireEnregistrement<Sanction>(numero);
        if (!s) return std::nullopt;
        remplir(*s);
    }
    return e;
}

// Each value is a sum of distinct powers of two: 256 is in all of them and a known kind adds its
// own, so a detention gives 256 + 16 = 272. A kind not listed gets 256 alone.
uint32_t CategoriesLettresPunition(uint8_t genrePunition) {
    switch (genrePunition) {
    case kGenrePunitionExclusion: return 256 + 32;
    case kGenrePunitionRetenue: return 256 + 16;
    case kGenrePunitionTIG: return 256 + 64;
    case kGenrePunitionDevoir: return 256 + 8;
    case kGenrePunitionAutre: return 256 + 128;
    default: return 256;
    }
}

namespace {

constexpr int kHauteurSectionEnvois = 112;

QString Texte(const char* cle) { return TexteSaisieDiscipline(cle); }

std::string LibelleLettreType(uint32_t n) {
    // Number 0 and a template that cannot be read both give an empty label. That matters beyond
    // display: the launch handlers take an empty letter box as "no template to use".
    const auto t = n ? LireEnregistrement<LettreType>(n) : std::nullopt;
    return t ? t->Libelle.Texte() : std::string();
}
std::string LibelleSMSType(uint32_t n) {
    const auto t = n ? LireEnregistrement<SMSType>(n) : std::nullopt;
    return t ? t->Libelle.Texte() : std::string();
}

// A template's box: white, black text when it can be chosen, grey otherwise.
TPanneauDateSaisieDiscipline* CaseModele(QWidget* parent, const char* nom, int x, int y) {
    auto* c = new TPanneauDateSaisieDiscipline(parent);
    c->setObjectName(nom);
    c->setGeometry(x, y, 200, 20);
    c->setAutoFillBackground(true);
    QPalette p = c->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    c->setPalette(p);
    return c;
}

QLabel* Marque(QWidget* parent, const char* nom, int x, int y) {
    auto* m = new QLabel(parent);
    m->setObjectName(nom);
    m->setGeometry(x, y, 18, 18);
    m->setPixmap(parent->style()->standardPixmap(QStyle::SP_DialogApplyButton).scaled(16, 16));
    return m;
}

void MontrerEnvoi(QLabel* label, QLabel* image, bool plusieurs, bool envoye, const char* cle) {
    // The mark speaks for a single record; with two or more it is hidden even if all were sent.
    const bool montre = !plusieurs && envoye;
    label->setText(montre ? Texte(cle) : QString());
    image->setVisible(montre);
}

} // namespace

// The section is a child of the panel, which therefore owns and deletes it, while Fiche is only a
// reference: the window must outlive the section. Nothing is read from the records here; boxes and
// buttons get their state from Actualiser.
TSectionEnvoisSaisie::TSectionEnvoisSaisie(GenreSaisieDiscipline genre, TFicheSaisieDiscipline& fiche, QWidget* panneau)
    : QWidget(panneau), Genre(genre), Fiche(fiche) {
    // SectionDe finds the section by this name, so the two must change together.
    setObjectName("SectionEnvoisSaisie");
    const int l = kLargeurFicheSaisieDiscipline;
    panneau->resize(l, kHauteurSectionEnvois);
    setGeometry(0, 0, l, kHauteurSectionEnvois);
    const bool punition = genre == GenreSaisieDiscipline::Punitions;

    PuceTitrePublipostage = EtiquetteSaisieDiscipline(this, "PuceTitrePublipostage", 5, 2, l - 10);
    QFont gras = PuceTitrePublipostage->font();
    gras.setBold(true);
    PuceTitrePublipostage->setFont(gras);
    PuceTitrePublipostage->setText(Texte(punition ? "EcnSaisiePunitionPublipostage" : "EcnSaisieSanctionPublipostage"));

    LabeCourrierType = EtiquetteSaisieDiscipline(this, "LabeCourrierType", 5, 25, 100);
    LabeCourrierType->setText(Texte(punition ? "EcnSaisiePunitionLettreType" : "EcnSaisieSanctionLettreType"));
    VyxPanelCourrierType = CaseModele(this, "VyxPanelCourrierType", 110, 24);
    VyxPanelCourrierType->SurDoubleClic = [this] { VyxPanelCourrierTypeDblClick(); };
    SpeedButtonPublipostage = BoutonSaisieDiscipline(this, "SpeedButtonPublipostage", "", 315, 23);
    SpeedButtonPublipostage->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    SpeedButtonPublipostage->setToolTip(Texte("EcnSaisiePunitionLancerPublipostage"));
    LabelCourrierEnvoye = EtiquetteSaisieDiscipline(this, "LabelCourrierEnvoye", 130, 46, 200);
    ImageCourrierEnvoye = Marque(this, "ImageCourrierEnvoye", 110, 46);

    LabelSMSType = EtiquetteSaisieDiscipline(this, "LabelSMSType", 5, 69, 100);
    LabelSMSType->setText(Texte("EcnSaisiePunitionSMSType"));
    VyxPanelSMSType = CaseModele(this, "VyxPanelSMSType", 110, 68);
    VyxPanelSMSType->SurDoubleClic = [this] { VyxPanelSMSTypeDblClick(); };
    SpeedButtonSMS = BoutonSaisieDiscipline(this, "SpeedButtonSMS", "", 315, 67);
    SpeedButtonSMS->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    SpeedButtonSMS->setToolTip(Texte("EcnSaisiePunitionEnvoyerSMS"));
    QObject::connect(SpeedButtonPublipostage, &QToolButton::clicked, this, [this] { SpeedButtonPublipostageClick(); });
    QObject::connect(SpeedButtonSMS, &QToolButton::clicked, this, [this] { SpeedButtonSMSClick(); });
    LabelSMSEnvoye = EtiquetteSaisieDiscipline(this, "LabelSMSEnvoye", 130, 90, 200);
    ImageSMSEnvoye = Marque(this, "ImageSMSEnvoye", 110, 90);
}

bool TSectionEnvoisSaisie::DroitLettres() const {
    return Genre == GenreSaisieDiscipline::Punitions ? AdministrationEcrans.AutorisePublipostagePunitions()
                                                     : AdministrationEcrans.AutorisePublipostageSanctions();
}

bool TSectionEnvoisSaisie::DroitSMS() const {
    return Genre == GenreSaisieDiscipline::Punitions ? AdministrationEcrans.AutoriseSMSPunitions() : AdministrationEcrans.AutoriseSMSSanctions();
}

// Folds all the window's records into one state, then sets every control from it. It must run
// again after anything that changes the records, the selection or the access mode, since the
// handlers use LettreTypeCommune, SMSTypeCommun, smsPossible_ and the box texts as left here.
void TSectionEnvoisSaisie::Actualiser() {
    bool premier = true, lettreEnvoyee = false, smsEnvoye = false, sansSMS = false;
    uint32_t lettre = 0, sms = 0;
    const LongSet& s = Fiche.Evenements;
    // LongSet is indexed from 1 to Nombre; an unreadable record is passed over and does not count
    // as the first.
    for (uint32_t i = 1; i <= s.Nombre; ++i) {
        const auto e = LireEnvoisDiscipline(Genre, s[i]);
        if (!e) continue;
        if (premier) {
            lettre = e->LettreType;
            sms = e->SMSType;
            premier = false;
        } else {
            // A difference brings the common template to 0, and it cannot come back: templates 4,
            // 7, 4 give 4, then 0, then 0 again because 4 differs from 0. Only records that all
            // share one template show it.
            if (e->LettreType != lettre) lettre = 0;
            if (e->SMSType != sms) sms = 0;
        }
        // One record already sent is enough to lock the matching template box for the whole
        // selection.
        lettreEnvoyee |= e->CourrierEnvoye;
        smsEnvoye |= e->SMSEnvoye;
        // One record without a pupil, or whose pupil may not receive SMS, closes the SMS side for
        // all of them.
        if (e->Eleve == 0 || EleveSansSMSAutoriseDe(e->Eleve)) sansSMS = true;
    }
    LettreTypeCommune = lettre;
    SMSTypeCommun = sms;
    const bool modification = ModeAccesEnModification();
    const bool droitLettres = DroitLettres(), droitSMS = DroitSMS();
    const bool plusieurs = s.Nombre >= 2;
    // Opened on selected pupils, the window launches only with exactly one record; opened any
    // other way, the number of records does not matter here.
    const bool unSeulSiEleves = !Fiche.DepuisElevesSelectionnes() || s.Nombre == 1;

    for (QWidget* w : std::initializer_list<QWidget*>{LabeCourrierType, LabelCourrierEnvoye, ImageCourrierEnvoye}) w->setEnabled(droitLettres);
    VyxPanelCourrierType->setEnabled(droitLettres && !lettreEnvoyee && modification);
    VyxPanelCourrierType->setText(vcl::AnsiToQString(LibelleLettreType(lettre)));

    for (QWidget* w : std::initializer_list<QWidget*>{LabelSMSType, LabelSMSEnvoye, ImageSMSEnvoye}) w->setEnabled(droitSMS);
    VyxPanelSMSType->setEnabled(droitSMS && !smsEnvoye && !sansSMS && modification);
    VyxPanelSMSType->setText(sansSMS ? Texte("EcnSaisiePunitionAucunDestinataire") : vcl::AnsiToQString(LibelleSMSType(sms)));

    SpeedButtonPublipostage->setEnabled(modification && droitLettres && unSeulSiEleves);
    // Kept apart from the button because the edit menu's command calls the click handler directly
    // and needs the same answer.
    smsPossible_ = !sansSMS && modification && droitSMS && unSeulSiEleves;
    SpeedButtonSMS->setEnabled(smsPossible_);

    // Only the first record is read for the marks, which is enough since MontrerEnvoi hides them
    // for several. An empty selection gives no record and so no mark.
    const auto premiere = s.Nombre ? LireEnvoisDiscipline(Genre, s[1]) : std::nullopt;
    MontrerEnvoi(LabelCourrierEnvoye, ImageCourrierEnvoye, plusieurs, premiere && premiere->CourrierEnvoye, "EcnSaisiePunitionCourrierEnvoyeLe");
    MontrerEnvoi(LabelSMSEnvoye, ImageSMSEnvoye, plusieurs, premiere && premiere->SMSEnvoye, "EcnSaisiePunitionSMSEnvoyeLe");
}

// Gives the chosen template to all the window's records, the letter's or the SMS's according to
// `sms`, then refreshes.
void TSectionEnvoisSaisie::PoserModele(bool sms, uint32_t modele) {
    const bool punition = Genre == GenreSaisieDiscipline::Punitions;
    Fiche.PourChaqueEvenement([&](uint32_t n) {
        const auto e = LireEnvoisDiscipline(Genre, n);
        if (!e) return false;
        // a record whose letter or SMS left keeps the template it left with
        if (sms ? e->SMSEnvoye : e->CourrierEnvoye) return true;
        // The setters receive the template but no record number: they write to the current record,
        // so they belong inside PourChaqueEvenement, which has to be on record n at that moment.
        if (sms) return punition ? PunitionModifierSMSType(modele) : SanctionModifierSMSType(modele);
        return punition ? PunitionModifierLettreType(modele) : SanctionModifierLettreType(modele);
    });
    Fiche.ApresEnvois();
    Actualiser();
}

void TSectionEnvoisSaisie::VyxPanelCourrierTypeDblClick() {
    // Rights and mode are tested again here because the launch button and the menu command also
    // call this handler, without going through the box and its enabled state.
    if (!DroitLettres() || !ModeAccesEnModification() || Fiche.Evenements.Nombre == 0) return;
    const uint32_t courant = Fiche.Evenements[1];
    const auto e = LireEnvoisDiscipline(Genre, courant);
    // The first record decides whether the chooser opens and with which categories; the other
    // records are filtered one by one in PoserModele.
    if (!e || e->CourrierEnvoye) return;
    uint32_t categories = kCategoriesLettresSanction;
    if (Genre == GenreSaisieDiscipline::Punitions) {
        // This starting value stands if the record cannot be reached, giving the categories 256 +
        // 128 = 384.
        uint8_t genre = kGenrePunitionAutre;
        SurEnregistrement(UnitePunitions(), courant, [&] {
            genre = PunitionDonnerGenre();
            return true;
        });
        categories = CategoriesLettresPunition(genre);
    }
    // Cancelling the chooser, or closing it with nothing chosen, leaves the records as they were.
    if (!SelectionnerLettreType(VyxPanelCourrierType, categories)) return;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    if (choisis.empty()) return;
    PoserModele(false, choisis.front());
}

void TSectionEnvoisSaisie::VyxPanelSMSTypeDblClick() {
    // Same course as for the letter, but the SMS chooser takes no categories, so the kind of
    // punishment is not looked up.
    if (!DroitSMS() || !ModeAccesEnModification() || Fiche.Evenements.Nombre == 0) return;
    const auto e = LireEnvoisDiscipline(Genre, Fiche.Evenements[1]);
    if (!e || e->SMSEnvoye) return;
    if (!SelectionnerSMSType(VyxPanelSMSType)) return;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    if (choisis.empty()) return;
    PoserModele(true, choisis.front());
}

GenreSMSDiscipline TSectionEnvoisSaisie::GenreSMS() const {
    return Genre == GenreSaisieDiscipline::Punitions ? GenreSMSDiscipline::Punitions : GenreSMSDiscipline::Sanctions;
}

const char* TSectionEnvoisSaisie::TitrePublipostage() const {
    return Genre == GenreSaisieDiscipline::Punitions ? "EcnMenusPublipostagePunitions" : "EcnMenusPublipostageSanctions";
}

void TSectionEnvoisSaisie::SpeedButtonPublipostageClick() {
    if (!SpeedButtonPublipostage->isEnabled() || Fiche.Evenements.Nombre == 0) return;
    // On selected pupils an empty box opens the chooser first. A choice passes through PoserModele
    // and Actualiser before returning, so the next test already sees the new text; after a cancel
    // it is still empty and no letter is launched.
    if (Fiche.DepuisElevesSelectionnes() && VyxPanelCourrierType->text().isEmpty()) VyxPanelCourrierTypeDblClick();
    if (!VyxPanelCourrierType->text().isEmpty()) LancerLettres();
    // "letter sent" shows only where the run marked it: a letter that left
    Fiche.ApresEnvois();
    Actualiser();
}

void TSectionEnvoisSaisie::LancerLettres() {
    // over the window's records: the screen's own launch would rebuild the selected pupils' rows
    // and lose the selection the window shows
    const GenrePublipostageDiscipline genre =
        Genre == GenreSaisieDiscipline::Punitions ? GenrePublipostageDiscipline::Punitions : GenrePublipostageDiscipline::Sanctions;
    const LongSet& s = Fiche.Evenements;
    // The numbers are copied from the set into a vector that belongs to the launch, so later
    // changes to the window's records do not touch it. The answer is not used: both callers
    // refresh whether the launch was confirmed or not.
    LancerPublipostagePunitions(TraduireCle(TitrePublipostage()), genre, std::vector<uint32_t>(s.Valeurs, s.Valeurs + s.Nombre));
}

// The edit menu's way in. Unlike the button, it stops after the chooser even when a template was
// chosen, and the command has to be given again to launch the letters.
void TSectionEnvoisSaisie::CommandePublipostage() {
    if (!DroitLettres() || Fiche.Evenements.Nombre == 0) return;
    if (VyxPanelCourrierType->text().isEmpty()) {
        AfficherMessage(true, TraduireCle("EcnSaisiePunitionSelectionnezUneLettreType"), "", gmInformation, mbOK);
        VyxPanelCourrierTypeDblClick();
        return;
    }
    LancerLettres();
    Fiche.ApresEnvois();
    Actualiser();
}

// Sends what SMSTypeSaisi and MessageSMSSaisi hold, so both must be set before the call.
void TSectionEnvoisSaisie::EnvoyerSMSSaisi(uint32_t numero) {
    // the SMS twin of the wait window: its "Interrompre" cuts the connection
    ExecuterAvecFenetrePatienceInterruption(
        TraduireCle("EcnAffGrilleAbsRetEleveEnvoiSMSEnCours"),
        [&] { EnvoyerSMSEnregistrementDiscipline(GenreSMS(), numero, SMSTypeSaisi, MessageSMSSaisi, false); }, false, true);
}

// Shared by the button and the edit menu's command. The two refusals that come first show a
// message; an SMS that is impossible for these records, or an empty selection, ends silently.
void TSectionEnvoisSaisie::SpeedButtonSMSClick() {
    if (!AdministrationEcrans.AutoriseFonctionsSMS()) {
        AfficherMessage(true, TraduireCle("TvlSMSPasDAutorisationUtilisateur"), "", gmSimple, mbOK);
        return;
    }
    if (AdministrationEcrans.NumeroEtablissement().empty()) {
        AfficherMessage(true, TraduireCle("EcnAffGrilleAbsRetEleveNoEtablissementManquant"), "", gmSimple, mbOK);
        return;
    }
    // the menu's command comes here whatever the button shows
    if (!smsPossible_ || Fiche.Evenements.Nombre == 0) return;
    if (Fiche.DepuisListe()) {
        // from a list, the list's own SMS launch over its selection
        LancerSMSPunitions();
        Fiche.ApresEnvois();
        Actualiser();
        return;
    }
    // From here on only the first record is sent. For a window opened on selected pupils it is
    // also the only one, since smsPossible_ requires a single record there.
    const uint32_t courant = Fiche.Evenements[1];
    const auto e = LireEnvoisDiscipline(Genre, courant);
    if (!e) return;
    // A template already set leads to the preview of its text; without one, or when the window was
    // not opened on selected pupils, the user composes the SMS in the editor below.
    if (Fiche.DepuisElevesSelectionnes() && SMSTypeCommun != 0 && !VyxPanelSMSType->text().isEmpty()) {
        // the template's text for the pupil, as the user leaves it in the preview
        std::string texte;
        const uint32_t modele = SMSTypeCommun;
        // Closing the preview without accepting sends nothing, but the refresh at the end still
        // takes place.
        if (ApercuSMS(e->Eleve, modele, texte))
            ExecuterAvecFenetrePatienceInterruption(TraduireCle("EcnAffGrilleAbsRetEleveEnvoiSMSEnCours"),
                                                    [&] { EnvoyerSMSEnregistrementDiscipline(GenreSMS(), courant, modele, texte, true); }, false,
                                                    true);
    } else {
        // The editor starts from the record's own template and may change both variables; they are
        // stored for EnvoyerSMSSaisi only when it answers 1.
        uint32_t modele = e->SMSType;
        std::string texte;
        if (EditerEtEnvoyerSMS(kRessourceSMSEleves, e->Eleve, 0, 0, 0, 0, modele, texte) == 1) {
            MessageSMSSaisi = texte;
            SMSTypeSaisi = modele;
            EnvoyerSMSSaisi(courant);
        }
    }
    Fiche.ApresEnvois();
    Actualiser();
}

namespace {

TSectionEnvoisSaisie* SectionDe(QWidget* panneau) { return panneau->findChild<TSectionEnvoisSaisie*>("SectionEnvoisSaisie"); }

// The section of the entry window docked on the records of the selected pupils, when shown.
TSectionEnvoisSaisie* SectionDesElevesSelectionnes() {
    // The punishment screen is tested before the sanction one, and the result is null unless the
    // window was opened on selected pupils and its mail-merge panel is visible. The menu
    // responders depend on that null to stay out of the way elsewhere.
    TFicheSaisieDiscipline* fiche = nullptr;
    if (AffSaisiePunitionAffichee()) fiche = FicheSaisiePunition();
    else if (AffSaisieSanctionAffichee()) fiche = FicheSaisieSanction();
    if (!fiche || !fiche->DepuisElevesSelectionnes() || !fiche->PanelPublipostage->isVisible()) return nullptr;
    return SectionDe(fiche->PanelPublipostage);
}

} // namespace

void InitialiserSectionEnvoisSaisie() {
    SectionEnvoisSaisieDiscipline s;
    s.Installer = [](GenreSaisieDiscipline genre, TFicheSaisieDiscipline& fiche, QWidget* panneau) {
        // Safe to repeat on the same panel: an existing section is kept, otherwise two would share
        // one name and overlap. The panel owns the new one.
        if (!SectionDe(panneau)) new TSectionEnvoisSaisie(genre, fiche, panneau);
    };
    s.Actualiser = [](GenreSaisieDiscipline, TFicheSaisieDiscipline& fiche) {
        // A window whose panel has no section yet is simply left alone.
        if (TSectionEnvoisSaisie* section = SectionDe(fiche.PanelPublipostage)) section->Actualiser();
    };
    InscrireSectionEnvoisSaisieDiscipline(std::move(s));
    // the edit menu's commands on the records of the selected pupils go through the section;
    // registered before the letters' window answers the same screens
    TRepondeurCoquille publipostage;
    publipostage.Proprietaire = "SectionEnvoisSaisie";
    // Concerne and Executer each look the section up again, since the window may have been closed
    // or changed between the two calls; no pointer is kept.
    publipostage.Concerne = [] {
        const TSectionEnvoisSaisie* s = SectionDesElevesSelectionnes();
        return s && s->DroitLettres() && ModeAcces != kAccesConsultation;
    };
    publipostage.Executer = [](int32_t) {
        if (TSectionEnvoisSaisie* s = SectionDesElevesSelectionnes()) s->CommandePublipostage();
    };
    RegistreCoquille().AjouterRepondeur("BtnPublipostage", std::move(publipostage));
    TRepondeurCoquille sms;
    sms.Proprietaire = "SectionEnvoisSaisie";
    // The section itself is looked for last, after the SMS activity and the access mode have been
    // checked.
    sms.Concerne = [] { return AdministrationEcrans.ActiviteSMS() && ModeAcces != kAccesConsultation && SectionDesElevesSelectionnes() != nullptr; };
    sms.Executer = [](int32_t) {
        if (TSectionEnvoisSaisie* s = SectionDesElevesSelectionnes()) s->SpeedButtonSMSClick();
    };
    RegistreCoquille().AjouterRepondeur("BtnSMS", std::move(sms));
}

// Puts an empty set of hooks in place of the ones registered above, so the entry windows no longer
// call into this code to create or refresh a section.
void FinaliserSectionEnvoisSaisie() { InscrireSectionEnvoisSaisieDiscipline({}); }

} // namespace tvl
