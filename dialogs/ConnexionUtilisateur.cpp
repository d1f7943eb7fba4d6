#include "dialogs/ConnexionUtilisateur.h"

#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/NetFile.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace tvl {

using namespace vcl;

// Comme dans toutes les saisies d'identifiant et de mot de passe, ce qui est tapé devient capitales.
std::string EnCapitales(const TCustomEdit* e) { return QStringToAnsi(e->text().toUpper()); }

void TaperEnCapitales(TCustomEdit* e) {
    e->OnChange = [e](TObject*) {
        const QString majuscules = e->text().toUpper();
        if (majuscules == e->text()) return;
        const int curseur = e->cursorPosition();
        e->setText(majuscules);
        e->setCursorPosition(curseur);
    };
}

TFicheConnexion::TFicheConnexion(QWidget* owner) : TForm(owner) {
    SetName("FicheConnexion");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 330, 132);

    LabelLogin = vcl::Child<TLabel>(this, "LabelLogin")
            .Caption(TraduireCle("UtilisateursConnexionIdentifiant"))
            .Bounds(16, 20, 100, 16);
    UserName = vcl::Child<TCustomEdit>(this, "UserName");
    UserName->SetMaxLength(30);
    UserName->SetBounds(124, 16, 190, 24);
    TaperEnCapitales(UserName);

    LabelPassword = vcl::Child<TLabel>(this, "LabelPassword")
            .Caption(TraduireCle("UtilisateursConnexionMotDePasse"))
            .Bounds(16, 54, 100, 16);
    Password = vcl::Child<TCustomEdit>(this, "Password");
    Password->SetMaxLength(12);
    Password->SetPasswordChar('*');
    Password->SetBounds(124, 50, 190, 24);
    TaperEnCapitales(Password);

    BtnOk = vcl::Child<TVyxSpeedButton>(this, "BtnOk").Caption(TraduireCle("UtilisateursConnexionValider"));
    BtnOk->Default = true;
    BtnOk->SetBounds(124, 92, 92, 26);
    BtnOk->OnClick = [this](TObject*) { Valider(); };

    BtnCancel = vcl::Child<TVyxSpeedButton>(this, "BtnCancel").Caption(TraduireCle("UtilisateursConnexionAnnuler"));
    BtnCancel->Cancel = true;
    BtnCancel->ModalResult = mrCancel;
    BtnCancel->SetBounds(222, 92, 92, 26);

    // les professeurs n'ont pas de compte ici : ils passent par l'entrée enseignant, où chacun donne
    // son nom et le mot de passe de sa fiche
    BtnEnseignant = vcl::Child<TVyxSpeedButton>(this, "BtnEnseignant").Caption(TraduireCle("UtilisateursConnexionEntreeEnseignant"));
    BtnEnseignant->SetBounds(12, 92, 106, 26);
    BtnEnseignant->OnClick = [this](TObject*) {
        EntreeEnseignantChoisie = true;
        SetModalResult(mrOk);
    };
    BtnEnseignant->setVisible(false);
}

namespace {
// L'invité et le compte de l'espace numérique ne s'ouvrent jamais par cette fenêtre : sans mot de passe
// à eux, ils ouvriraient la base à quiconque tape leur code.
bool CompteSansConnexion(const std::string& code) { return code == kCodeInvite || code == kCodeEnt; }
// Un compte du personnel créé sans mot de passe s'ouvrirait d'un champ vide, avec presque tous les
// droits : il attend qu'un administrateur lui en donne un.
bool CompteIntegreSansMotDePasse() {
    return !EstUtilisateurPredefini() && AdministrationDonnees.EstCompteIntegre() &&
           EstMotDePasseParDefaut(TMotDePasse::Codage, UtilisateurCourant().MotDePasse.Texte());
}
} // namespace

void TFicheConnexion::Valider() {
    const std::string login = EnCapitales(UserName);
    bool sansMotDePasse = false;
    {
        TVerrouBaseUtilisateurs verrou;
        if (ChercherUtilisateurParLogin(login) && !CompteSansConnexion(UtilisateurCourant().Code.Texte()) &&
            VerifierMotDePasse(EnCapitales(Password), UtilisateurCourant().MotDePasse.Texte())) {
            sansMotDePasse = CompteIntegreSansMotDePasse();
            if (!sansMotDePasse) {
                IdentReconnu = UtilisateurCourant().Ident;
                SetModalResult(mrOk);
                return;
            }
        }
    }
    ++Echecs;
    // Le message ne dit pas lequel des deux était faux, et ne reprend jamais le mot de passe.
    AfficherMessage(true, TraduireCle(sansMotDePasse ? "UtilisateursConnexionCompteSansMotDePasse" : "NetUserLoginIncorrect"), "",
                    gmSimple, mbOK);
    Password->SetText("");
    if (Echecs >= kEssaisConnexion) {
        SetModalResult(mrAbort);
        return;
    }
    if (UserName->Enabled() && !ChercherUtilisateurParLogin(login)) UserName->SetFocus();
    else Password->SetFocus();
}

namespace {
// La fenêtre de connexion ; avec `enseignant`, son bouton de l'entrée enseignant, qui la ferme sans
// connecter personne et le dit dans `choisie`.
uint32_t MontrerConnexion(const std::string& titre, const std::string& login, bool loginVerrouille, bool enseignant,
                          bool* choisie) {
    TFicheConnexion fiche;
    fiche.SetCaption(titre);
    fiche.UserName->SetText(login);
    fiche.UserName->SetEnabled(!loginVerrouille);
    fiche.BtnEnseignant->setVisible(enseignant);
    TCustomEdit* depart = loginVerrouille || !login.empty() ? fiche.Password : fiche.UserName;
    fiche.OnShow = [depart](TObject*) { depart->SetFocus(); };
    const int resultat = fiche.ShowModal();
    if (choisie) *choisie = resultat == mrOk && fiche.EntreeEnseignantChoisie;
    if (resultat != mrOk || fiche.IdentReconnu == 0) return 0;
    TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
    if (!ChercherUtilisateurParIdent(fiche.IdentReconnu)) return 0;
    ConnecterUtilisateur(UtilisateurCourant().Code.Texte());
    return fiche.IdentReconnu;
}
} // namespace

uint32_t DemanderConnexionUtilisateur(const std::string& titre, const std::string& login, const std::string&,
                                      bool loginVerrouille) {
    return MontrerConnexion(titre, login, loginVerrouille, false, nullptr);
}

bool ConnecterAuDemarrage(const std::function<bool()>& entreeSansReseau, const std::function<bool()>& entreeEnseignant) {
    if (!ChargerFichierProfils(nullptr, false)) {
        AfficherMessage(true, TraduireCle("UtilisateursFichierAbime") + "\n" + TraduireCle(ErreurBaseUtilisateurs), "",
                        gmAlerte, mbOK);
        return false;
    }
    bool seulsPredefinis = true;
    // les comptes du personnel que le produit ajoute comptent comme prédéfinis tant qu'ils n'ont pas
    // de mot de passe : un poste neuf s'ouvre sans connexion, et un compte complété se connecte
    ParcourirUtilisateurs([&] { return !(seulsPredefinis = EstUtilisateurPredefini() || CompteIntegreSansMotDePasse()); });
    if (seulsPredefinis && ChercherUtilisateurParCode(kCodeSuperviseur)) {
        if (EstMotDePasseParDefaut(TMotDePasse::Codage, UtilisateurCourant().MotDePasse.Texte())) {
            ConnecterUtilisateur(kCodeSuperviseur);
            return true;
        }
        if (entreeSansReseau) return entreeSansReseau();
    }
    bool enseignant = false;
    if (MontrerConnexion(TraduireCle("UtilisateursConnexionTitre"), "", false, bool(entreeEnseignant), &enseignant) != 0) return true;
    return enseignant && entreeEnseignant();
}

} // namespace tvl
