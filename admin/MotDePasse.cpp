#include "admin/MotDePasse.h"

#include <QVBoxLayout>

#include "admin/AccesDroits.h"
#include "basefile/EnteteBase.h"
#include "controls/VclDialogue.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetFile.h"
#include "tables/BaseUtilisateurs.h"

namespace tvl {

using namespace vcl;

bool MotDePasseNonDefini = false;

namespace {

constexpr int kLargeur = 380;

void Dire(const std::string& cle) { AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK); }

QWidget* Panneau(QWidget* parent, int hauteur) {
    auto* p = new QWidget(parent);
    p->setFixedSize(kLargeur, hauteur);
    return p;
}

TCustomEdit* ChampSecret(QWidget* parent, const char* nom, int y) {
    auto* e = new TCustomEdit(parent);
    e->SetName(nom);
    e->SetMaxLength(12);
    e->SetPasswordChar('*');
    e->SetBounds(180, y, 180, 24);
    TaperEnCapitales(e);
    return e;
}

TLabel* Etiquette(QWidget* parent, const std::string& texte, int y, int largeur = 160) {
    auto* l = new TLabel(parent);
    l->SetCaption(texte);
    l->SetBounds(16, y + 4, largeur, 16);
    return l;
}

// Le mot de passe codé d'un mode de consultation (un octet de longueur puis le code).
std::string CodeModeConsultation(const ModeConsultation& m) {
    const size_t n = std::min<size_t>(m.MotDePasse[0], m.MotDePasse.size() - 1);
    return std::string(reinterpret_cast<const char*>(m.MotDePasse.data() + 1), n);
}

bool SuperviseurAUnMotDePasse() { return !EstMotDePasseParDefaut(TMotDePasse::Codage, LireMotDePasseCodeSuperviseur()); }

} // namespace

bool VerifierMotDePasseSaisi(const std::string& saisi, const std::string& code) {
    const bool ok = VerifierMotDePasse(saisi, code);
    MotDePasseNonDefini = ok && saisi.empty();
    return ok;
}

bool VerifierMotDePasseSuperviseur(const std::string& saisi) {
    if (!BaseUtilisateurs.Utilisateurs) return false;
    TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
    if (!ChercherUtilisateurParCode(kCodeSuperviseur)) return false;
    const std::string code = UtilisateurCourant().MotDePasse.Texte();
    if (EstMotDePasseParDefaut(TMotDePasse::Codage, code)) return false;
    return VerifierMotDePasseSaisi(saisi, code);
}

std::string LireMotDePasseCodeSuperviseur() {
    if (BaseUtilisateurs.Utilisateurs) {
        TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
        if (ChercherUtilisateurParCode(kCodeSuperviseur)) return UtilisateurCourant().MotDePasse.Texte();
    }
    return TMotDePasse::Coder("", {});
}

TFicheMotDePasse::TFicheMotDePasse(int mode, QWidget* owner) : TForm(owner), Mode(mode) {
    SetName("FicheMotDePasse");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    auto* pile = new QVBoxLayout(this);
    pile->setContentsMargins(0, 8, 0, 8);
    pile->setSpacing(0);

    PanelInitial = Panneau(this, 72);
    int y = 0;
    for (const char* cle : {"EcnMotDePasseCommentaire1", "EcnMotDePasseCommentaire2", "EcnMotDePasseCommentaire3"}) {
        Etiquette(PanelInitial, TraduireCle(cle), y, 350);
        y += 22;
    }
    PanelPassword = Panneau(this, 36);
    LabelPassword = Etiquette(PanelPassword, "", 6);
    Password = ChampSecret(PanelPassword, "Password", 6);
    PanelNewPassword = Panneau(this, 68);
    LabelNouveau = Etiquette(PanelNewPassword, TraduireCle("EcnMotDePasseNouveau"), 4);
    NewPassword = ChampSecret(PanelNewPassword, "NewPassword", 4);
    LabelConfirmer = Etiquette(PanelNewPassword, TraduireCle("EcnMotDePasseConfirmation"), 36);
    ConfirmPassword = ChampSecret(PanelNewPassword, "ConfirmPassword", 36);
    QWidget* boutons = Panneau(this, 42);
    BtnOk = new TVyxSpeedButton(boutons);
    BtnOk->SetName("BtnOk");
    BtnOk->SetCaption(TraduireCle("TvlConstValider"));
    BtnOk->Default = true;
    BtnOk->SetBounds(170, 8, 92, 26);
    BtnOk->OnClick = [this](TObject*) { Valider(); };
    BtnCancel = new TVyxSpeedButton(boutons);
    BtnCancel->SetName("BtnCancel");
    BtnCancel->SetCaption(TraduireCle("TvlConstAnnuler"));
    BtnCancel->Cancel = true;
    BtnCancel->ModalResult = mrCancel;
    BtnCancel->SetBounds(270, 8, 92, 26);
    for (QWidget* w : {PanelInitial, PanelPassword, PanelNewPassword, boutons}) pile->addWidget(w);

    const bool defini = SuperviseurAUnMotDePasse();
    PanelInitial->setVisible(mode == mmInitial);
    PanelPassword->setVisible(mode == mmConsultation || (mode == mmModification && defini));
    PanelNewPassword->setVisible(mode == mmInitial || mode == mmModification);
    TCustomEdit* depart = Password;
    switch (mode) {
    case mmInitial:
        SetCaption(TraduireCle("EcnMotDePasseChoixEntree"));
        LabelNouveau->SetCaption(TraduireCle("EcnMotDePasse"));
        depart = NewPassword;
        break;
    case mmModification:
        SetCaption(TraduireCle(defini ? "EcnMotDePasseModificationEtab" : "EcnMotDePasseChangementEtab"));
        LabelPassword->SetCaption(TraduireCle("EcnMotDePasseChefEtab"));
        if (!defini) depart = NewPassword;
        break;
    default:
        SetCaption(TraduireCle("EcnMotDePasseSaisie"));
        LabelPassword->SetCaption(TraduireCle("EcnMotDePassePourConsultation"));
        break;
    }
    int hauteur = 16 + 42;
    for (QWidget* w : {PanelInitial, PanelPassword, PanelNewPassword})
        if (w->isVisibleTo(this)) hauteur += w->height();
    SetBounds(0, 0, kLargeur, hauteur);
    OnShow = [depart](TObject*) { depart->SetFocus(); };
}

bool TFicheMotDePasse::NouveauConfirme() {
    const std::string nouveau = EnCapitales(NewPassword), confirmation = EnCapitales(ConfirmPassword);
    if (nouveau == confirmation) return true;
    Dire(confirmation.empty() ? "EcnMotDePasseConfirmerNouveauMotPasse" : "EcnMotDePasseEtConfirmationDifferents");
    ConfirmPassword->SetFocus();
    return false;
}

// Rien n'est enregistré avant que toutes les vérifications du mode soient passées.
void TFicheMotDePasse::Valider() {
    if (Mode == mmConsultation) {
        const std::string saisi = EnCapitales(Password);
        const auto& modes = ParametresBaseCourante().Consultation;
        int ouvert = -1;
        if (VerifierMotDePasseSaisi(saisi, CodeModeConsultation(modes[0]))) ouvert = 0;
        else if (!saisi.empty() && VerifierMotDePasseSaisi(saisi, CodeModeConsultation(modes[1]))) ouvert = 1;
        if (ouvert < 0) {
            Dire("EcnMotDePassePourConsultIncorrect");
            Password->SetFocus();
            return;
        }
        std::copy(modes[size_t(ouvert)].Acces.begin(), modes[size_t(ouvert)].Acces.end(),
                  FonctionnalitesConsultationCourantes.Octets.begin());
        SetModalResult(mrOk);
        return;
    }
    std::string actuel;
    if (Mode == mmModification && PanelPassword->isVisibleTo(this)) {
        actuel = EnCapitales(Password);
        if (!VerifierMotDePasseSaisi(actuel, LireMotDePasseCodeSuperviseur())) {
            Dire("EcnMotDePasseChefEtabIncorrect");
            Password->SetFocus();
            return;
        }
    }
    if (!NouveauConfirme()) return;
    const std::string nouveau = EnCapitales(NewPassword);
    if (Mode == mmInitial) {
        NouveauMotDePasse = nouveau;
        MotDePasseNonDefini = nouveau.empty();
        SetModalResult(mrOk);
        return;
    }
    if (nouveau == actuel) {
        SetModalResult(mrCancel);
        return;
    }
    const std::string code = TMotDePasse::Coder(nouveau.empty() ? MotDePasseParDefaut() : nouveau, {});
    {
        TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
        if (!ChercherUtilisateurParCode(kCodeSuperviseur) || !ChangerMotDePasseUtilisateur(code, true)) return;
    }
    // le fichier des profils garde le changement pour les prochaines connexions
    if (!CheminFichierProfils.empty()) EnregistrerFichierProfils();
    MotDePasseNonDefini = nouveau.empty();
    SetModalResult(mrOk);
}

bool AutoriserAccesBaseOuverte(bool consultation) {
    if (!consultation) return true;
    const auto& modes = ParametresBaseCourante().Consultation;
    auto reel = [](const ModeConsultation& m) {
        const std::string clair = TMotDePasse::Codage.Decoder(CodeModeConsultation(m));
        return clair.empty() || clair == MotDePasseParDefaut() ? std::string() : clair;
    };
    std::string motDePasse = reel(modes[0]);
    if (motDePasse.empty()) motDePasse = reel(modes[1]);
    return motDePasse.empty() || OuvrirFicheMotDePasse(mmConsultation);
}

bool OuvrirFicheMotDePasse(int mode, std::string* nouveau) {
    TFicheMotDePasse fiche(mode);
    const bool ok = fiche.ShowModal() == mrOk;
    if (ok && nouveau) *nouveau = fiche.NouveauMotDePasse;
    return ok;
}

} // namespace tvl
