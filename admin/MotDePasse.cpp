/*
 * Asks for, checks and changes passwords and logins through one dialog, whose Mode decides which
 * panels show and which method validates. OuvrirFicheMotDePasse is the way in: it selects the
 * professor and user records the checks will read, shows the dialog, and undoes the connection of
 * a professor who may not use teacher mode. Besides the returned bool, results leave through
 * globals such as ChoixEntreeEnseignant and MotDePasseNonDefini. Checks on a professor read the
 * current record, so AllerAuProfesseur has to come first. When a base is opened,
 * AutoriserAccesBaseOuverte decides whether the dialog is needed and in which mode.
 */
#include "admin/MotDePasse.h"

#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "admin/AccesDroits.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/ConnexionUtilisateur.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/Collation.h"
#include "recordstore/NetFile.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ConnexionProfesseur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

using namespace vcl;

// True when the last password accepted or set was empty. A failed check puts it back to false.
bool MotDePasseNonDefini = false;
// Set by the teacher entry and cleared once a professor has connected or a consultation has
// opened. While it is true, opening a base for modification asks the professor to log in.
bool ChoixEntreeEnseignant = false;

namespace {

constexpr int kLargeur = 380;
constexpr int kLongueurIdentifiantMin = 5;
constexpr uint32_t kFormatCellule = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// cle is a translation key, not the text to show.
void DireMotDePasse(const std::string& cle) { AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK); }

// The fixed height matters: the constructor adds up the heights of the visible panels to size the
// window.
QWidget* Panneau(QWidget* parent, int hauteur) {
    auto* p = new QWidget(parent);
    p->setFixedSize(kLargeur, hauteur);
    return p;
}

// Entrée reste au champ quand le mode la lui donne (elle mène au champ suivant) ; sinon elle valide.
class TChampEntree : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
    // Asked at each key press, so the answer can depend on the dialog's mode. Left empty, it
    // leaves Enter to the base class.
    std::function<bool()> VeutEntree;
    bool WantKey(uint16_t touche, TShiftState s) override {
        return (touche == VK_RETURN && VeutEntree && VeutEntree()) || TCustomEdit::WantKey(touche, s);
    }
};

// The field made here is a TChampEntree although the return type hides it. The constructor relies
// on this when it casts Password and NewPassword back to set VeutEntree.
TCustomEdit* Champ(QWidget* parent, const char* nom, int y, int longueur, bool secret) {
    auto* e = new TChampEntree(parent);
    e->SetName(nom);
    e->SetMaxLength(longueur);
    if (secret) e->SetPasswordChar('*');
    e->SetBounds(180, y, 180, 24);
    TaperEnCapitales(e);
    return e;
}

// Le nom du professeur garde Entrée pour lui : elle résout le nom au lieu de valider la fenêtre.
class TChampNom : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
    bool WantKey(uint16_t touche, TShiftState s) override { return touche == VK_RETURN || TCustomEdit::WantKey(touche, s); }
};

// Every password field is masked and takes 12 characters at most.
TCustomEdit* ChampSecret(QWidget* parent, const char* nom, int y) { return Champ(parent, nom, y, 12, true); }

TLabel* Etiquette(QWidget* parent, const std::string& texte, int y, int largeur = 160, int x = 16) {
    auto* l = new TLabel(parent);
    l->SetCaption(texte);
    l->SetBounds(x, y + 4, largeur, 16);
    return l;
}

// Removes spaces at both ends and keeps those inside: "  AB C " starts at 2, ends at 5 and gives
// the 4 characters "AB C". Text made only of spaces gives an empty string. It is used on names and
// logins, not on typed passwords.
std::string RognerMotDePasse(const std::string& s) {
    const size_t debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// Le mot de passe codé d'un mode de consultation (un octet de longueur puis le code).
std::string CodeModeConsultation(const ModeConsultation& m) {
    // The stored length is capped at what the array can hold, so that a damaged byte does not read
    // past its end: in an array of 13 bytes, a length of 200 becomes 12.
    const size_t n = std::min<size_t>(m.MotDePasse[0], m.MotDePasse.size() - 1);
    return std::string(reinterpret_cast<const char*>(m.MotDePasse.data() + 1), n);
}

// Having no password is stored as the coded default, so the test is made against that default and
// not against an empty code.
bool SuperviseurAUnMotDePasse() { return !EstMotDePasseParDefaut(TMotDePasse::Codage, LireMotDePasseCodeSuperviseur()); }

TTableStockage* TableProfesseurs() { return UniteProfesseurs().Table(); }

// Makes the professor current for the functions that read the current record. A missing table or
// number 0 is refused before storage is asked.
bool AllerAuProfesseur(uint32_t numero) { return TableProfesseurs() && numero != 0 && StockageAllerAuRecord(TableProfesseurs(), numero); }

// Reads whichever professor is current; the caller selects the record.
std::string CodeProfesseurCourant() { return ProfesseurCourant().MotDePasse.Texte(); }

// Le professeur par défaut (premier enregistrement) garde le mot de passe de l'établissement.
bool ProfesseurNommeCourant() { return NumeroProfesseurCourant() > 1; }

// Le mot de passe de la fiche du professeur, que l'administration lui donne ; vide quand il n'en a pas.
std::string MotDePasseFicheProfesseurCourant() {
    // A card that holds the default password counts as having none, so callers only need to test
    // for an empty string.
    const std::string clair = TCustomCodage::Decoder(LireMotDePasseInternetCodeProfesseurCourant());
    return clair == MotDePasseParDefaut() ? std::string() : clair;
}

// Les homonymes proposés dans la liste, dans l'ordre de ses lignes.
struct Homonyme {
    uint32_t Numero;
    std::string Civilite, Nom, Prenom;
};
// Kept at file level because the list's drawing callbacks receive only the list and a row.
// ResoudreNomProfesseur refills it at each search.
std::vector<Homonyme> Homonymes;

// Moves the list to the row, then uses its order number, which starts at 1: order 1 gives
// Homonymes[0]. A row that cannot be reached, or an order outside 1 to the size, gives null. The
// list's current line changes as a side effect.
const Homonyme* HomonymeDeLaLigne(TVyxCustomList* liste, int row) {
    if (!AllerALaLigneListeSelection(liste, {0, row})) return nullptr;
    const uint32_t ordre = LigneListe().Ordre;
    return ordre >= 1 && ordre <= Homonymes.size() ? &Homonymes[ordre - 1] : nullptr;
}

TDessinColonne TitreColonne(const char* cle) {
    // Only the pointer is captured, so cle must outlive the list; the string literals passed below
    // do.
    return [cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.Font.SetColor(clBlack);
        c.Font.SetStyle(fsBold);
        DessinerTexteCellule(c, r, 2, 0, TraduireCle(cle), kFormatCellule);
    };
}

// One drawing function serves the three columns: the pointer to member says which text of the
// homonym to show.
TDessinColonne CelluleHomonyme(std::string Homonyme::*champ) {
    return [champ](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        auto& c = liste->Canvas();
        const bool choisie = etat & gdSelected;
        c.Brush.Color = choisie ? clNavy : clWhite;
        c.Font.SetStyle(0);
        c.Font.SetColor(choisie ? clWhite : clBlack);
        const Homonyme* h = HomonymeDeLaLigne(liste, row);
        // Without a homonym behind the row, the cell is still painted with the background chosen
        // above, so that no old text stays visible.
        if (!h) {
            c.FillRect(r);
            return;
        }
        DessinerTexteCellule(c, r, 2, 0, h->*champ, kFormatCellule);
    };
}

// Handed to OuvrirListeSelection as a callback, because it needs FicheListeSelection to exist. The
// existing columns are removed first, otherwise these three would be added to them.
void RemplirListeHomonymes() {
    TFicheListeSelection* f = FicheListeSelection;
    f->ListeSelection->SupprimerColonnes();
    f->ListeSelection->Liste->SetVyxOptions(0);
    f->ListeSelection->AjouterColonne("ColCivilite", 40, TitreColonne("EcnMotDePasseCivil"), nullptr,
                                      CelluleHomonyme(&Homonyme::Civilite), nullptr, "");
    f->ListeSelection->AjouterColonne("ColNom", 160, TitreColonne("TvlConstNom"), nullptr, CelluleHomonyme(&Homonyme::Nom),
                                      nullptr, "");
    f->ListeSelection->AjouterColonne("ColPrenom", 160, TitreColonne("EcnMotDePassePrenom"), nullptr,
                                      CelluleHomonyme(&Homonyme::Prenom), nullptr, "");
    f->ProcAccederAuPremier = AllerALaLigneListeSelection;
    f->ProcAvancer = AvancerListeSelection;
    f->NombreLignes = int32_t(Homonymes.size());
}

} // namespace

// Besides comparing, it records whether an empty password was what opened, so call it where
// MotDePasseNonDefini should follow the result and VerifierMotDePasse where it should not.
bool VerifierMotDePasseSaisi(const std::string& saisi, const std::string& code) {
    const bool ok = VerifierMotDePasse(saisi, code);
    MotDePasseNonDefini = ok && saisi.empty();
    return ok;
}

// The default professor has a password when the record's code differs from the default. A named
// professor has one if either their own code or their card holds a real password.
bool MotDePasseProfesseurCourantDefini() {
    if (!ProfesseurNommeCourant()) return !EstMotDePasseParDefaut(TMotDePasse::Codage, CodeProfesseurCourant());
    const std::string propre = CodeProfesseurCourant();
    return (!propre.empty() && !EstMotDePasseParDefaut(TMotDePasse::Codage, propre)) || !MotDePasseFicheProfesseurCourant().empty();
}

// The default professor follows the plain check, in which an empty field can match. A named
// professor is refused an empty field, then their own password is tried, then the one on their
// card.
bool VerifierMotDePasseProfesseurCourant(const std::string& saisi) {
    if (!ProfesseurNommeCourant()) return VerifierMotDePasseSaisi(saisi, CodeProfesseurCourant());
    // An empty password cannot open a named professor, so the flag is cleared whatever the
    // outcome.
    MotDePasseNonDefini = false;
    // un professeur sans mot de passe n'ouvre rien : le champ vide ouvrirait l'entrée de chacun
    if (saisi.empty()) return false;
    const std::string propre = CodeProfesseurCourant();
    // A code equal to the default is skipped, since it means that the professor has not chosen a
    // password.
    if (!propre.empty() && !EstMotDePasseParDefaut(TMotDePasse::Codage, propre) && VerifierMotDePasse(saisi, propre)) return true;
    const std::string fiche = MotDePasseFicheProfesseurCourant();
    // The typed text is in capitals, so the card's password is raised too: "abc1" on the card is
    // matched by "ABC1".
    return !fiche.empty() && saisi == win::UpperCase1252(fiche);
}

// Answers false when the supervisor has no password. Without this, an empty field would pass
// wherever this check stands in for a professor's own. ValiderChoixEntree handles a supervisor
// without a password separately.
bool VerifierMotDePasseSuperviseur(const std::string& saisi) {
    if (!BaseUtilisateurs.Utilisateurs) return false;
    TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
    if (!ChercherUtilisateurParCode(kCodeSuperviseur)) return false;
    const std::string code = UtilisateurCourant().MotDePasse.Texte();
    if (EstMotDePasseParDefaut(TMotDePasse::Codage, code)) return false;
    return VerifierMotDePasseSaisi(saisi, code);
}

// Returns a code in every case: with no user table or no supervisor in it, the code of an empty
// text, so that callers can compare without testing for absence.
std::string LireMotDePasseCodeSuperviseur() {
    if (BaseUtilisateurs.Utilisateurs) {
        TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
        if (ChercherUtilisateurParCode(kCodeSuperviseur)) return UtilisateurCourant().MotDePasse.Texte();
    }
    return TMotDePasse::Coder("", {});
}

// Builds the panels of every mode, then shows those that the mode needs. Methods can therefore use
// any field without testing for null, but must test visibility to know whether the user could fill
// it in.
TFicheMotDePasse::TFicheMotDePasse(int mode, QWidget* owner) : TForm(owner), Mode(mode) {
    SetName("FicheMotDePasse");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    auto* pile = new QVBoxLayout(this);
    pile->setContentsMargins(0, 8, 0, 8);
    pile->setSpacing(0);

    PanelChoixEntree = Panneau(this, 150);
    RadioEtablissement = vcl::Child<QRadioButton>(PanelChoixEntree, "RadioEtablissement")
            .Text(AnsiToQString(TraduireCle("EcnMotDePasseEntreeChefEtab")))
            .Bounds(16, 8, 350, 22);
    LabelPasswordEtablissement = Etiquette(PanelChoixEntree, TraduireCle("EcnMotDePasse"), 38, 130, 40);
    PasswordEtablissement = ChampSecret(PanelChoixEntree, "PasswordEtablissement", 38);
    RadioEnseignant = vcl::Child<QRadioButton>(PanelChoixEntree, "RadioEnseignant")
            .Text(AnsiToQString(TraduireCle("EcnMotDePasseEntreeEnseignant")))
            .Bounds(16, 80, 350, 22);
    Etiquette(PanelChoixEntree, TraduireCle("EcnMotDePasseEnseignantOuverture"), 106, 340, 40);

    PanelUsername = Panneau(this, 36);
    LabelUserName = Etiquette(PanelUsername, TraduireCle("EcnMotDePasseNomProfesseur"), 6);
    UserName = vcl::Child<TChampNom>(PanelUsername, "UserName");
    UserName->SetMaxLength(30);
    UserName->SetBounds(180, 6, 180, 24);
    TaperEnCapitales(UserName);
    // Setting touche to 0 consumes Enter, so that the OK button does not act on it as well. The
    // focus moves on only when the name leads to one professor.
    UserName->OnKeyDown = [this](TObject*, uint16_t& touche, TShiftState) {
        if (touche != VK_RETURN) return;
        touche = 0;
        if (ResoudreNomProfesseur(false)) Password->SetFocus();
    };

    PanelVerification = Panneau(this, 72);
    {
        int y = 0;
        for (const char* cle : {"EcnMotDePasseAttention", "EcnMotDePasseDifferentDuMDPActuel", "EcnMotDePasseEntrerMDPInitial"}) {
            Etiquette(PanelVerification, TraduireCle(cle), y, 350);
            y += 22;
        }
    }
    PanelInitial = Panneau(this, 72);
    {
        int y = 0;
        for (const char* cle : {"EcnMotDePasseCommentaire1", "EcnMotDePasseCommentaire2", "EcnMotDePasseCommentaire3"}) {
            Etiquette(PanelInitial, TraduireCle(cle), y, 350);
            y += 22;
        }
    }
    PanelPassword = Panneau(this, 36);
    // Left blank here; the switch on the mode further down gives the caption.
    LabelPassword = Etiquette(PanelPassword, "", 6);
    Password = ChampSecret(PanelPassword, "Password", 6);
    PanelNewPassword = Panneau(this, 68);
    LabelNouveau = Etiquette(PanelNewPassword, TraduireCle("EcnMotDePasseNouveau"), 4);
    NewPassword = ChampSecret(PanelNewPassword, "NewPassword", 4);
    LabelConfirmer = Etiquette(PanelNewPassword, TraduireCle("EcnMotDePasseConfirmation"), 36);
    ConfirmPassword = ChampSecret(PanelNewPassword, "ConfirmPassword", 36);
    PanelNewLogin = Panneau(this, 68);
    LabelIdentifiantActuelle = Etiquette(PanelNewLogin, "", 4, 350);
    LabelNouvelIdentifiant = Etiquette(PanelNewLogin, TraduireCle("EcnMotDePasseNouvelIdentifiant"), 36);
    NewIdentifiant = Champ(PanelNewLogin, "NewIdentifiant", 36, 32, false);

    QWidget* boutons = Panneau(this, 42);
    BtnOk = vcl::Child<TVyxSpeedButton>(boutons, "BtnOk").Caption(TraduireCle("TvlConstValider"));
    BtnOk->Default = true;
    BtnOk->SetBounds(170, 8, 92, 26);
    BtnOk->OnClick = [this](TObject*) { Valider(); };
    BtnCancel = vcl::Child<TVyxSpeedButton>(boutons, "BtnCancel").Caption(TraduireCle("TvlConstAnnuler"));
    BtnCancel->Cancel = true;
    BtnCancel->ModalResult = mrCancel;
    BtnCancel->SetBounds(270, 8, 92, 26);
    for (QWidget* w : {PanelChoixEntree, PanelUsername, PanelVerification, PanelInitial, PanelPassword, PanelNewPassword,
                       PanelNewLogin, boutons})
        pile->addWidget(w);

    // Le nom tapé est à résoudre de nouveau à chaque touche ; OK suit ce qui est tapé en modes 4 et 6.
    auto enchainer = [this](TCustomEdit* e, std::function<void()> apres) {
        // The handler already on the field is kept and runs first, so that adding a reaction does
        // not remove the one its setup may have installed.
        auto avant = e->OnChange;
        e->OnChange = [avant, apres](TObject* s) {
            if (avant) avant(s);
            apres();
        };
    };
    enchainer(UserName, [this] {
        // remplissage_ is true while the code itself writes the name. Without this test, showing
        // the chosen homonym would discard the professor just found.
        if (!remplissage_) nomResolu_ = false;
    });
    enchainer(Password, [this] { AjusterBoutonOk(); });
    enchainer(NewIdentifiant, [this] { AjusterBoutonOk(); });
    // One click toggles both buttons and so calls ChoisirEntree twice; that does no harm, as it
    // only sets states from what is checked.
    QObject::connect(RadioEtablissement, &QRadioButton::toggled, this, [this] { ChoisirEntree(); });
    QObject::connect(RadioEnseignant, &QRadioButton::toggled, this, [this] { ChoisirEntree(); });

    // En mode 3, Entrée dans le mot de passe actuel le vérifie et mène au nouveau : elle ne valide pas
    // la fenêtre avec un nouveau mot de passe encore vide, qui effacerait l'actuel.
    static_cast<TChampEntree*>(Password)->VeutEntree = [this] { return Mode == mmModification; };
    static_cast<TChampEntree*>(NewPassword)->VeutEntree = [this] { return Mode == mmInitial || Mode == mmModification; };
    NewPassword->OnKeyDown = [this](TObject*, uint16_t& touche, TShiftState) {
        if (touche != VK_RETURN) return;
        touche = 0;
        ConfirmPassword->SetFocus();
        // Enter in the confirmation field is then left to OK.
        BtnOk->Default = true;
    };
    // Entrée dans le mot de passe du mode 6, où OK reste grisé : le mot de passe juste mène au nouvel identifiant.
    Password->OnKeyDown = [this](TObject*, uint16_t& touche, TShiftState) {
        if (touche != VK_RETURN) return;
        if (Mode == mmModification) {
            touche = 0;
            const std::string saisi = EnCapitales(Password);
            // This only decides where the focus goes. Nothing is saved on the strength of it:
            // Valider checks the current password again.
            const bool ok = (ProfesseurConnecte != 0 ? AllerAuProfesseur(ProfesseurConnecte) &&
                                                           VerifierMotDePasseProfesseurCourant(saisi)
                                                     : VerifierMotDePasseSaisi(saisi, LireMotDePasseCodeSuperviseur())) ||
                            VerifierMotDePasseSuperviseur(saisi);
            if (ok) {
                NewPassword->SetFocus();
            } else {
                DireMotDePasse("EcnMotDePasseActuelIncorrect");
                Password->SetFocus();
            }
            return;
        }
        // In the remaining modes Enter is not consumed here and stays available to the default
        // button.
        if (Mode != mmIdentifiant) return;
        touche = 0;
        // Reads the current professor, whom OuvrirFicheMotDePasse selected before showing the
        // dialog.
        if (VerifierMotDePasseProfesseurCourant(EnCapitales(Password))) {
            NewIdentifiant->SetFocus();
        } else {
            DireMotDePasse("EcnMotDePasseActuelIncorrect");
            Password->SetFocus();
        }
    };

    const bool avecProf = ProfesseurConnecte != 0;
    // en mode 3, le mot de passe à changer est celui du professeur connecté, s'il y en a un
    const bool defini = mode == mmModification && avecProf ? MotDePasseProfesseurCourantDefini()
                                                          : SuperviseurAUnMotDePasse();
    PanelChoixEntree->setVisible(mode == mmChoixEntree);
    // Professor 1 is the default one and has no name to type, so the panel is hidden for that
    // connection.
    PanelUsername->setVisible(mode == mmConnexion && ProfesseurConnecte != 1);
    PanelVerification->setVisible(mode == mmVerificationInitiale);
    PanelInitial->setVisible(mode == mmInitial);
    // When changing a password, the current one is asked for only if it exists. Valider looks at
    // this panel's visibility to know whether it has to check it.
    PanelPassword->setVisible(mode == mmConnexion || mode == mmVerificationInitiale || mode == mmConsultation ||
                              mode == mmIdentifiant || (mode == mmModification && defini));
    PanelNewPassword->setVisible(mode == mmInitial || mode == mmModification);
    PanelNewLogin->setVisible(mode == mmIdentifiant);
    // The field that gets the focus when the window opens; modes that start elsewhere replace it
    // below.
    QWidget* depart = Password;
    switch (mode) {
    case mmInitial:
        SetCaption(TraduireCle("EcnMotDePasseChoixEntree"));
        LabelNouveau->SetCaption(TraduireCle("EcnMotDePasse"));
        depart = NewPassword;
        break;
    case mmChoixEntree:
        SetCaption(TraduireCle("EcnMotDePasseChoixModeEntree"));
        RadioEtablissement->setChecked(true);
        ChoisirEntree();
        // Without an establishment password its field is hidden and cannot take the focus.
        depart = defini ? static_cast<QWidget*>(PasswordEtablissement) : RadioEtablissement;
        break;
    case mmConnexion:
        SetCaption(TraduireCle("EcnMotDePasseSaisie"));
        LabelPassword->SetCaption(TraduireCle("EcnMotDePasse"));
        // Three cases: above 1, the name is imposed and the field locked; at 0, it is to be typed;
        // at 1, the panel is hidden and the current record is used. In the first and last, the
        // professor is known at once, so nomResolu_ is set.
        if (ProfesseurConnecte > 1) {
            remplissage_ = true;
            UserName->SetText(win::UpperCase1252(ProfesseurCourant().Nom.Texte()));
            remplissage_ = false;
            UserName->SetEnabled(false);
            ProfesseurTrouve = NumeroProfesseurCourant();
            nomResolu_ = true;
        } else if (ProfesseurConnecte == 0) {
            depart = UserName;
        } else {
            ProfesseurTrouve = NumeroProfesseurCourant();
            nomResolu_ = true;
        }
        break;
    case mmModification:
        if (!avecProf) {
            SetCaption(TraduireCle(defini ? "EcnMotDePasseModificationEtab" : "EcnMotDePasseChangementEtab"));
            LabelPassword->SetCaption(TraduireCle("EcnMotDePasseChefEtab"));
        } else {
            SetCaption(TraduireCle(defini ? "EcnMotDePasseModifClient" : "EcnMotDePasseChangementClient"));
            std::string qui = LireCiviliteProfesseurCourant();
            // The space is added only after a title, so that a professor without one does not get
            // a leading blank.
            qui += (qui.empty() ? "" : " ") + ProfesseurCourant().Nom.Texte();
            LabelPassword->SetCaption(ProfesseurConnecte == 1 ? TraduireCle("EcnMotDePasse")
                                                              : TraduireCle("EcnMotDePasseDe") + " " + qui + " :");
        }
        if (!defini) depart = NewPassword;
        break;
    case mmVerificationInitiale:
        SetCaption(TraduireCle("EcnMotDePasseSaisieInitialle"));
        LabelPassword->SetCaption(TraduireCle("EcnMotDePasse"));
        // OuvrirFicheMotDePasse has already made the right professor current; the number is kept
        // because ValiderVerificationInitiale selects that record again.
        ProfesseurTrouve = NumeroProfesseurCourant();
        break;
    case mmIdentifiant:
        SetCaption(TraduireCle("EcnMotDePasseChangementLogin"));
        LabelPassword->SetCaption(TraduireCle("EcnMotDePasse"));
        LabelIdentifiantActuelle->SetCaption(TraduireCle("EcnMotDePasseActuelIdentifiant") + " " +
                                             (avecProf ? LireLoginProfesseurCourant() : std::string()));
        break;
    default:
        SetCaption(TraduireCle("EcnMotDePasseSaisie"));
        LabelPassword->SetCaption(TraduireCle("EcnMotDePassePourConsultation"));
        break;
    }
    // Gives the buttons their first state, since no OnChange has to occur before the window shows.
    AjusterBoutonOk();
    // 16 for the top and bottom margins and 42 for the buttons; visible panels add their own
    // height. A connection with a name to type adds 36 + 36, which gives 130.
    int hauteur = 16 + 42;
    // isVisibleTo(this) tells whether a panel will show with the window. isVisible would be false
    // for all of them, as the window itself is not shown yet.
    for (QWidget* w : {PanelChoixEntree, PanelUsername, PanelVerification, PanelInitial, PanelPassword, PanelNewPassword,
                       PanelNewLogin})
        if (w->isVisibleTo(this)) hauteur += w->height();
    SetBounds(0, 0, kLargeur, hauteur);
    OnShow = [depart](TObject*) { depart->setFocus(); };
}

// Mode 1 : le mot de passe de l'établissement n'est montré que quand il y en a un, et ne sert qu'à l'entrée
// chef d'établissement.
void TFicheMotDePasse::ChoisirEntree() {
    const bool defini = SuperviseurAUnMotDePasse();
    LabelPasswordEtablissement->setVisible(defini);
    PasswordEtablissement->setVisible(defini);
    // With the teacher entry chosen, the field stays in view but is greyed out.
    PasswordEtablissement->SetEnabled(RadioEtablissement->isChecked());
}

// En modes 4 et 6, OK n'est permis (et par défaut) qu'une fois saisi ce qu'il faut ; sinon Annuler l'est.
void TFicheMotDePasse::AjusterBoutonOk() {
    bool permis = true;
    // In this mode one character is enough to allow OK; whether it is right is checked on
    // validation.
    if (Mode == mmVerificationInitiale) permis = !Password->Text().empty();
    else if (Mode == mmIdentifiant) permis = RognerMotDePasse(EnCapitales(NewIdentifiant)).size() >= size_t(kLongueurIdentifiantMin);
    BtnOk->SetEnabled(permis);
    BtnOk->Default = permis;
    // Cancel becomes the default only in the initial check. When a login is being changed and OK
    // is greyed, neither button is the default, so Enter in the password field is not taken for a
    // cancel.
    BtnCancel->Default = !permis && Mode == mmVerificationInitiale;
    BtnOk->update();
    BtnCancel->update();
}

// Turns the typed name into one professor, who becomes the current record and ProfesseurTrouve. A
// name already resolved is not searched again until the field changes. surValidation changes
// nothing but the message shown for an empty name.
bool TFicheMotDePasse::ResoudreNomProfesseur(bool surValidation) {
    if (nomResolu_) return true;
    const std::string nom = RognerMotDePasse(EnCapitales(UserName));
    if (nom.empty()) {
        DireMotDePasse(surValidation ? "EcnMotDePasseSaisirNomProf" : "EcnMotDePasseSaisisserNomProfesseur");
        UserName->SetFocus();
        return false;
    }
    // les professeurs d'une année précédente gardés dans la base ne comptent pas
    Homonymes.clear();
    // Carries the name through the void pointer, as the callback captures nothing.
    struct Recherche {
        const std::string* Nom;
    } recherche{&nom};
    ProfesseursParcourirNonHistoriques(
        [](void* d) {
            // The record's name is trimmed and raised to capitals like the typed one, so that case
            // and outer spaces do not matter.
            const Professeur& p = ProfesseurCourant();
            if (!p.Historique && win::UpperCase1252(RognerMotDePasse(p.Nom.Texte())) == *static_cast<Recherche*>(d)->Nom)
                Homonymes.push_back({NumeroProfesseurCourant(), LireCiviliteProfesseurCourant(), p.Nom.Texte(), p.Prenom.Texte()});
            // False keeps the walk going: all the homonyms are wanted, not just the first match.
            return false;
        },
        &recherche);
    if (Homonymes.empty()) {
        DireMotDePasse("EcnMotDePasseNomProfInconnu");
        UserName->SetFocus();
        return false;
    }
    // A single match is taken without asking.
    uint32_t choisi = Homonymes.front().Numero;
    if (Homonymes.size() > 1) {
        CreerTableListeSelection();
        // Each line carries i + 1 as its order, which HomonymeDeLaLigne turns back into an index.
        for (size_t i = 0; i < Homonymes.size(); ++i)
            AjouterLigneListeSelection(int32_t(Homonymes[i].Numero), uint32_t(i + 1), Homonymes[i].Nom, false);
        // Screen position of the field's lower left corner, so that the list opens just under it.
        const QPoint sous = UserName->mapToGlobal(QPoint(0, UserName->height()));
        const int32_t r = OuvrirListeSelection({sous.x(), sous.y()}, TraduireCle("EcnMotDePasseSelectionnerProfesseur") + " " + nom,
                                               "", RemplirListeHomonymes);
        // Back to 0 until a line is confirmed: a cancelled list, or a selection with no homonym
        // behind it, then ends in a refusal instead of keeping the first match.
        choisi = 0;
        if (r == mrOk && FicheListeSelection) {
            auto* liste = FicheListeSelection->ListeSelection->Liste;
            if (const Homonyme* h = HomonymeDeLaLigne(liste, FicheListeSelection->ListeSelection->LigneSelectionnee(1))) {
                choisi = h->Numero;
                // Protects nomResolu_ and the search from the change event that this SetText
                // causes.
                remplissage_ = true;
                UserName->SetText(win::UpperCase1252(h->Nom + " " + h->Prenom));
                remplissage_ = false;
            }
        }
        if (choisi == 0) {
            UserName->SetFocus();
            return false;
        }
    }
    if (!AllerAuProfesseur(choisi)) return false;
    ProfesseurTrouve = choisi;
    nomResolu_ = true;
    return true;
}

// Two empty fields are equal and pass: that is how a password is removed.
bool TFicheMotDePasse::NouveauConfirme() {
    const std::string nouveau = EnCapitales(NewPassword), confirmation = EnCapitales(ConfirmPassword);
    if (nouveau == confirmation) return true;
    DireMotDePasse(confirmation.empty() ? "EcnMotDePasseConfirmerNouveauMotPasse" : "EcnMotDePasseEtConfirmationDifferents");
    ConfirmPassword->SetFocus();
    return false;
}

// The teacher entry asks for no password at this point; the professor gives one when a base is
// opened. The establishment entry is checked here, but its user is connected by
// ChoisirEntreeAuDemarrage once the dialog has closed.
void TFicheMotDePasse::ValiderChoixEntree() {
    const bool enseignant = RadioEnseignant->isChecked();
    if (!enseignant) {
        const std::string saisi = EnCapitales(PasswordEtablissement);
        // sans mot de passe d'établissement, seul le champ vide ouvre
        const bool ok = SuperviseurAUnMotDePasse() ? VerifierMotDePasseSuperviseur(saisi)
                                                   : VerifierMotDePasseSaisi(saisi, LireMotDePasseCodeSuperviseur());
        if (!ok) {
            DireMotDePasse("EcnMotDePasseEtabIncorrect");
            // The field is hidden when no password is defined, and the focus then stays where it
            // is.
            if (PasswordEtablissement->isVisible()) PasswordEtablissement->SetFocus();
            return;
        }
    }
    ChoixEntreeEnseignant = enseignant;
    if (enseignant) ConnecterUtilisateur(kCodeInvite);
    SetModalResult(mrOk);
}

void TFicheMotDePasse::ValiderConnexion() {
    // The name is looked up only if the user could type it; otherwise the constructor has already
    // set ProfesseurTrouve.
    if (PanelUsername->isVisibleTo(this) && UserName->Enabled() && !ResoudreNomProfesseur(true)) return;
    const std::string saisi = EnCapitales(Password);
    // le mot de passe de l'établissement ouvre aussi la fiche d'un professeur
    const bool ok = AllerAuProfesseur(ProfesseurTrouve) &&
                    (VerifierMotDePasseProfesseurCourant(saisi) || VerifierMotDePasseSuperviseur(saisi));
    if (!ok) {
        DireMotDePasse("EcnMotDePasseIncorrect");
        Password->SetFocus();
        return;
    }
    // Reached only after the password is accepted, so a refusal leaves the previous connection as
    // it was.
    ConnecterProfesseur(ProfesseurTrouve);
    ChoixEntreeEnseignant = false;
    SetModalResult(mrOk);
}

// Le mot de passe du mode 1 ouvre le mode 1 ; sinon, un texte non vide peut ouvrir le mode 2.
void TFicheMotDePasse::ValiderConsultation() {
    const std::string saisi = EnCapitales(Password);
    const auto& modes = ParametresBaseCourante().Consultation;
    int ouvert = -1;
    // The first mode is tried even with an empty field, so a first mode without a password opens
    // on OK. The second requires some text, so an empty field does not reach it.
    if (VerifierMotDePasseSaisi(saisi, CodeModeConsultation(modes[0]))) ouvert = 0;
    else if (!saisi.empty() && VerifierMotDePasseSaisi(saisi, CodeModeConsultation(modes[1]))) ouvert = 1;
    if (ouvert < 0) {
        DireMotDePasse("EcnMotDePassePourConsultIncorrect");
        Password->SetFocus();
        return;
    }
    // std::copy does not check the destination: Octets must hold at least as many bytes as Acces.
    std::copy(modes[size_t(ouvert)].Acces.begin(), modes[size_t(ouvert)].Acces.end(),
              FonctionnalitesConsultationCourantes.Octets.begin());
    // les semaines d'absences qu'un accès limité à la semaine peut voir suivent le mode ouvert
    PeriodeConsultationAbsences = {};
    // Computed after the copy above, so that it can take the rights just opened into account.
    CalculerPeriodeConsultationAbsences(PeriodeConsultationAbsences);
    ChoixEntreeEnseignant = false;
    SetModalResult(mrOk);
}

// Le mot de passe initial est celui que garde la fiche du professeur courant (celle du professeur par
// défaut sans professeur connecté) ; un professeur connecté donne d'abord le sien.
void TFicheMotDePasse::ValiderVerificationInitiale() {
    const std::string saisi = EnCapitales(Password);
    bool ok = true;
    if (ProfesseurConnecte != 0) ok = AllerAuProfesseur(ProfesseurConnecte) && VerifierMotDePasseSaisi(saisi, CodeProfesseurCourant());
    // Without a connected professor, the card is the one the constructor took from the current
    // record, the default professor's in this mode.
    const uint32_t fiche = ProfesseurConnecte != 0 ? ProfesseurConnecte : ProfesseurTrouve;
    ok = ok && AllerAuProfesseur(fiche) && VerifierMotDePasseSaisi(saisi, CodeProfesseurCourant());
    if (!ok) {
        DireMotDePasse("EcnMotDePasseIncorrect");
        Password->SetFocus();
        return;
    }
    SetModalResult(mrOk);
}

// The password is checked again here, because OK can be clicked without pressing Enter in the
// password field.
void TFicheMotDePasse::ValiderIdentifiant() {
    if (!AllerAuProfesseur(ProfesseurConnecte) || !VerifierMotDePasseProfesseurCourant(EnCapitales(Password))) {
        DireMotDePasse("EcnMotDePasseProfIncorrect");
        Password->SetFocus();
        return;
    }
    const std::string identifiant = RognerMotDePasse(EnCapitales(NewIdentifiant));
    // Silent because OK is greyed below this length, measured after trimming: "ABCD " counts as 4
    // and is refused.
    if (identifiant.size() < size_t(kLongueurIdentifiantMin)) return;
    // A refused login leaves the dialog open for another try.
    if (!ModifierLoginProfesseur(identifiant)) return;
    SetModalResult(mrOk);
}

// Rien n'est enregistré avant que toutes les vérifications du mode soient passées.
void TFicheMotDePasse::Valider() {
    // Five modes have their own method. The code after the switch serves the other two uses:
    // choosing the initial password and changing an existing one.
    switch (Mode) {
    case mmChoixEntree: return ValiderChoixEntree();
    case mmConnexion: return ValiderConnexion();
    case mmConsultation: return ValiderConsultation();
    case mmVerificationInitiale: return ValiderVerificationInitiale();
    case mmIdentifiant: return ValiderIdentifiant();
    default: break;
    }
    const bool avecProf = Mode == mmModification && ProfesseurConnecte != 0;
    // Stays empty when no current password was asked for; the comparison with the new one below
    // relies on it.
    std::string actuel;
    if (Mode == mmModification && PanelPassword->isVisibleTo(this)) {
        actuel = EnCapitales(Password);
        if (avecProf) {
            if (!AllerAuProfesseur(ProfesseurConnecte) || !VerifierMotDePasseProfesseurCourant(actuel)) {
                AfficherMessage(true, "Le mot de passe du professeur est incorrect", "", gmSimple, mbOK);
                Password->SetFocus();
                return;
            }
        } else if (!VerifierMotDePasseSaisi(actuel, LireMotDePasseCodeSuperviseur())) {
            DireMotDePasse("EcnMotDePasseChefEtabIncorrect");
            Password->SetFocus();
            return;
        }
    }
    if (!NouveauConfirme()) return;
    const std::string nouveau = EnCapitales(NewPassword);
    // Nothing is stored in this mode: the password goes back to the caller, who decides what to do
    // with it.
    if (Mode == mmInitial) {
        NouveauMotDePasse = nouveau;
        MotDePasseNonDefini = nouveau.empty();
        SetModalResult(mrOk);
        return;
    }
    // An unchanged password closes the dialog as a cancel, so nothing is written and the caller
    // gets false. This includes leaving the new one empty when there was none.
    if (nouveau == actuel) {
        SetModalResult(mrCancel);
        return;
    }
    // An empty choice is stored as the coded default, which the checks above read as no password.
    const std::string code = TMotDePasse::Coder(nouveau.empty() ? MotDePasseParDefaut() : nouveau, {});
    if (avecProf) {
        // celui d'un professeur nommé est marqué comme choisi par lui
        if (!AllerAuProfesseur(ProfesseurConnecte) || !ModifierMotDePasseProfesseurCourant(code, ProfesseurConnecte > 1)) return;
        MotDePasseNonDefini = nouveau.empty();
        SetModalResult(mrOk);
        return;
    }
    {
        // The block restores the position in the user table before the profiles file is saved.
        TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
        if (!ChercherUtilisateurParCode(kCodeSuperviseur) || !ChangerMotDePasseUtilisateur(code, true)) return;
    }
    // le fichier des profils garde le changement pour les prochaines connexions
    if (!CheminFichierProfils.empty()) EnregistrerFichierProfils();
    MotDePasseNonDefini = nouveau.empty();
    SetModalResult(mrOk);
}

// Returns true only when the dialog was validated and the connected professor, if any, may use
// teacher mode. nouveau is filled on validation alone.
bool OuvrirFicheMotDePasse(int mode, std::string* nouveau) {
    TTableStockage* profs = TableProfesseurs();
    // Optional, since either table may be missing. They live until the function returns, so the
    // positions are restored after the dialog and the final check.
    std::optional<TPositionSauvee> positionProfs, positionUtilisateurs;
    if (profs) positionProfs.emplace(profs);
    if (BaseUtilisateurs.Utilisateurs) positionUtilisateurs.emplace(BaseUtilisateurs.Utilisateurs);
    // Kept so that a connection made by the dialog can be undone below.
    const uint32_t connecteAvant = ProfesseurConnecte, identAvant = IdentProfesseurConnecte;
    if (ProfesseurConnecte != 0) {
        AllerAuProfesseur(ProfesseurConnecte);
    } else {
        // Without a connected professor, these two modes work on the default professor's card, so
        // it has to be current before the dialog is built.
        if (mode == mmModification || mode == mmVerificationInitiale) AllerAuProfesseur(ProfesseurParIdent(1));
        if (BaseUtilisateurs.Utilisateurs) ChercherUtilisateurParCode(kCodeSuperviseur);
    }
    bool ok;
    {
        TFicheMotDePasse fiche(mode);
        ok = fiche.ShowModal() == mrOk;
        // Copied inside the block, because the dialog and its password are gone after it.
        if (ok && nouveau) *nouveau = fiche.NouveauMotDePasse;
    }
    // Checked after the dialog because the professor may have connected in it. A refusal restores
    // both the number and the ident, which must stay in step, and turns a validated dialog into a
    // failure.
    if (ProfesseurConnecte != 0 && !AutorisationProfConnecteModeEnseignant()) {
        DireMotDePasse("EcnMotDePasseProfNonAutorise");
        ProfesseurConnecte = connecteAvant;
        IdentProfesseurConnecte = identAvant;
        ok = false;
    }
    return ok;
}

bool SaisirMotDePasseInitial(std::string& nouveau) { return OuvrirFicheMotDePasse(mmInitial, &nouveau); }
bool ChoisirModeEntree() { return OuvrirFicheMotDePasse(mmChoixEntree); }
bool SaisirMotDePasseConnexion() { return OuvrirFicheMotDePasse(mmConnexion); }
bool ModifierMotDePasse() { return OuvrirFicheMotDePasse(mmModification); }
bool VerifierMotDePasseInitialBase() { return OuvrirFicheMotDePasse(mmVerificationInitiale); }
bool SaisirMotDePasseConsultation() { return OuvrirFicheMotDePasse(mmConsultation); }
bool ModifierIdentifiantProfesseur() { return OuvrirFicheMotDePasse(mmIdentifiant); }

// Takes the teacher entry without showing the dialog, with the same two effects as choosing it
// there: the flag and the guest user.
bool ChoisirEntreeEnseignantAuDemarrage() {
    ChoixEntreeEnseignant = true;
    ConnecterUtilisateur(kCodeInvite);
    return true;
}

// A cancelled dialog connects nobody. For the teacher entry the guest was already connected during
// validation, so only the supervisor remains to be connected here.
bool ChoisirEntreeAuDemarrage() {
    if (!ChoisirModeEntree()) return false;
    if (!ChoixEntreeEnseignant) ConnecterUtilisateur(kCodeSuperviseur);
    return true;
}

namespace {

// Decodes a password and gives an empty string for the default one, so that two codes can be
// compared by what they mean: no password equals no password.
std::string Clair(const std::string& code) {
    const std::string clair = TMotDePasse::Codage.Decoder(code);
    return clair == MotDePasseParDefaut() ? std::string() : clair;
}

// Sans professeur connecté, la fiche du professeur par défaut garde le mot de passe d'établissement sous
// lequel la base a été enregistrée. S'il en a un autre que le superviseur d'ici, il est demandé ; accordé,
// le mot de passe du superviseur le remplace.
bool ConcilierMotDePasseEtablissement() {
    TTableStockage* profs = TableProfesseurs();
    // Without professors there is no card to compare, and the base may open.
    if (!profs) return true;
    TPositionSauvee position(profs);
    const uint32_t parDefaut = ProfesseurParIdent(1);
    if (!AllerAuProfesseur(parDefaut)) return true;
    const std::string superviseur = LireMotDePasseCodeSuperviseur();
    const std::string initial = Clair(CodeProfesseurCourant());
    // The same password, or none on either side, needs no question and no writing.
    if (initial == Clair(superviseur)) return true;
    // A card without a password is brought into line without asking: an empty initial and "ABC"
    // for the supervisor go straight to the update.
    if (!initial.empty() && !VerifierMotDePasseInitialBase()) return false;
    // The card is selected again, as the dialog may have moved the table since the first time.
    if (AllerAuProfesseur(parDefaut)) ModifierMotDePasseProfesseurCourant(superviseur, false);
    return true;
}

} // namespace

// Called for a base that has been read, and returns false when its access is refused. Consultation
// asks for a password only if one of its modes has one. Modification may require a professor to
// log in, and without a professor compares the establishment password of the base with the
// supervisor's.
bool AutoriserAccesBaseOuverte(bool consultation) {
    if (consultation) {
        const auto& modes = ParametresBaseCourante().Consultation;
        // It is enough to know that one of the two modes has a password; which one the user opens
        // is settled in ValiderConsultation.
        std::string motDePasse = Clair(CodeModeConsultation(modes[0]));
        if (motDePasse.empty()) motDePasse = Clair(CodeModeConsultation(modes[1]));
        if (!motDePasse.empty()) return SaisirMotDePasseConsultation();
        // sans mot de passe à demander, la fenêtre des absences d'un accès limité à la semaine est
        // celle de la base qu'on ouvre
        PeriodeConsultationAbsences = {};
        CalculerPeriodeConsultationAbsences(PeriodeConsultationAbsences);
        return true;
    }
    // les limites d'une consultation précédente ne suivent pas une ouverture en modification
    FonctionnalitesConsultationCourantes = FonctionnalitesInitiales();
    // la base lue peut nommer le professeur pour qui elle travaille : il se connecte avec son mot de
    // passe ; après l'entrée enseignant, c'est le professeur qui ouvre la base qui se nomme
    if (ProfesseurConnecte != 0 || ChoixEntreeEnseignant) MotDePasseALOuverture = true;
    // A cancelled login refuses the base, whatever was connected before.
    if (MotDePasseALOuverture && !SaisirMotDePasseConnexion()) return false;
    // A connected professor has already given a password, so the comparison with the supervisor
    // concerns only a base opened without one.
    return ProfesseurConnecte != 0 || ConcilierMotDePasseEtablissement();
}

} // namespace tvl
