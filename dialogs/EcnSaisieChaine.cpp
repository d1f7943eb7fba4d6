/*
 * Asks the user for one line of text in a modal window whose labels, required length and letter
 * case depend on a mode. SaisirChaine builds a new form, sets its mode, initial text and
 * obligation, then shows it; FormShow turns those fields into captions and field content, so they
 * must be set before ShowModal. While the user types, the key and change handlers apply the
 * capitals and decide whether the validation button is enabled. The closed form stays registered
 * as an open one, and the next call or the finalisation deletes it.
 */
#include "dialogs/EcnSaisieChaine.h"

#include <QPushButton>

#include "controls/LiensCoquille.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"

namespace tvl {

TFicheSaisieChaine* FicheSaisieChaine = nullptr;

namespace {

// Titre and Invite are translation keys when Traduits is true, and text to show as it stands when
// it is false.
struct TextesMode {
    const char* Titre;
    const char* Invite;
    bool Traduits;
};

// Les modes 2 et 3 montrent leur texte fixe sans traduction ; les autres gardent les libellés de la fiche.
bool TextesDuMode(int mode, TextesMode& t) {
    switch (mode) {
        case mscCommentaire: t = {"EcnSaisieChaineCommentaire", "EcnSaisieChaine", true}; return true;
        case mscJeuCoefficients: t = {"EcnSaisieChaineJeuCoefficient", "EcnSaisieChaineJeuCoeff", true}; return true;
        case mscLibelleOrientation: t = {"Libell\xE9 Orientation", "Libell\xE9 Orientation", false}; return true;
        case mscTypeOrientation: t = {"Type Orientation", "Type Orientation", false}; return true;
        case mscMotDePasse: t = {"EcnSaisieChaineMotDePasse", "EcnSaisieChaineSaisieMotDePasse", true}; return true;
        case mscMotDePasseInternet: t = {"EcnSaisieChaineMotDePasse", "EcnSaisieChaineSaisieMotDePasseInternet", true}; return true;
        case mscNomCourrier: t = {"EcnSaisieChaineNomDeLaLettre", "EcnSaisieChaineSaisieNomDuCourrier", true}; return true;
        // A mode with no entry, 4 for example, leaves t untouched, and FormShow then keeps the
        // captions set by the constructor.
        default: return false;
    }
}

bool EnMajuscules(int mode) { return mode == mscMotDePasse || mode == mscMotDePasseInternet; }

// Les majuscules des lettres de 1252, accentuées comprises.
char Majuscule(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // Lower and upper case lie 32 apart here too: 0xE9 becomes 0xC9. 0xF7 is the division sign,
    // which would turn into the multiplication sign 0xD7, and 0xFF is left out because 0xDF is not
    // its capital.
    if ((u >= 0xE0 && u <= 0xFE && u != 0xF7)) return static_cast<char>(u - 32);
    return c;
}

} // namespace

TFicheSaisieChaine::TFicheSaisieChaine(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheSaisieChaine");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poMainFormCenter;
    SetCaption("Commentaire");
    SetBounds(0, 0, 330, 110);
    LabelTitre = vcl::Child<vcl::TLabel>(this, "LabelTitre");
    LabelTitre->Font().SetStyle(vcl::fsBold);
    LabelTitre->SetCaption("Saisissez le nouveau commentaire ");
    LabelTitre->SetBounds(10, 8, 310, 18);
    EditSaisieCommentaire = vcl::Child<vcl::TCustomEdit>(this, "EditSaisieCommentaire");
    EditSaisieCommentaire->Font().SetStyle(vcl::fsBold);
    EditSaisieCommentaire->SetBounds(10, 30, 310, 24);
    BtnAnnuler = new TBoutonDialogue(this, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnAnnuler->SetBounds(140, 70, 85, 26);
    BtnValider = new TBoutonDialogue(this, false);
    BtnValider->setObjectName("BtnValider");
    BtnValider->SetBounds(235, 70, 85, 26);
    // Without this, Qt could let Enter press one of the buttons by itself, ahead of the two-step
    // handling in the key handlers.
    BtnAnnuler->setAutoDefault(false);
    BtnValider->setAutoDefault(false);

    EditSaisieCommentaire->OnChange = [this](vcl::TObject*) { EditSaisieCommentaireChange(); };
    EditSaisieCommentaire->OnKeyPress = [this](vcl::TObject*, char& key) { EditSaisieCommentaireKeyPress(key); };
    BtnAnnuler->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    BtnValider->OnClick = [this](vcl::TObject*) {
        // The state is tested here as well, so a Click made from code cannot validate a text that
        // the change handler has refused.
        if (BtnValider->isEnabled()) SetModalResult(vcl::mrOk);
    };
    // Entrée sur le bouton de validation, une fois que la saisie y a mis le focus, valide.
    BtnValider->OnKeyDown = [this](vcl::TObject*, uint16_t& key, vcl::TShiftState) {
        if (key == vcl::VK_RETURN && BtnValider->isEnabled()) {
            key = 0;
            BtnValider->Click();
        }
    };
    OnShow = [this](vcl::TObject*) { FormShow(); };
    FormCreate();
}

// Runs inside the constructor, so the value that SaisirChaine assigns afterwards is the one that
// counts.
void TFicheSaisieChaine::FormCreate() { Obligatoire = false; }

void TFicheSaisieChaine::FormShow() {
    TextesMode t{};
    if (TextesDuMode(Mode, t)) {
        SetCaption(t.Traduits ? TraduireCle(t.Titre) : t.Titre);
        LabelTitre->SetCaption(t.Traduits ? TraduireCle(t.Invite) : t.Invite);
    }
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    BtnValider->SetEnabled(!Obligatoire);
    EditSaisieCommentaire->SetText(TexteInitial);
    // Called directly so that the button state is right even if SetText raises no change, for
    // instance when the initial text is empty.
    EditSaisieCommentaireChange();
    EditSaisieCommentaire->SetFocus();
}

void TFicheSaisieChaine::EditSaisieCommentaireChange() {
    if (EnMajuscules(Mode)) {
        // un texte collé ou donné prend les majuscules que donne la frappe
        std::string t = EditSaisieCommentaire->Text();
        bool change = false;
        for (char& c : t)
            if (const char m = Majuscule(c); m != c) c = m, change = true;
        if (change) {
            // Majuscule replaces one byte by one byte, so the length does not change and the old
            // cursor position remains valid in the new text.
            const int curseur = EditSaisieCommentaire->cursorPosition();
            EditSaisieCommentaire->SetText(t);
            EditSaisieCommentaire->setCursorPosition(curseur);
            return; // le nouveau texte revient ici
        }
    }
    const size_t n = EditSaisieCommentaire->text().size();
    // The web password ignores Obligatoire: five characters leave the button disabled, six enable
    // it.
    if (Mode == mscMotDePasseInternet)
        BtnValider->SetEnabled(n > 5);
    else
        BtnValider->SetEnabled(!Obligatoire || n > 0);
}

void TFicheSaisieChaine::EditSaisieCommentaireKeyPress(char& key) {
    if (key == '\r') {
        // Enter only moves the focus to the validation button, and a second Enter there validates.
        // When the button is disabled the key is swallowed and the focus stays in the field.
        if (BtnValider->isEnabled()) BtnValider->setFocus(Qt::OtherFocusReason);
        key = 0;
        return;
    }
    if (EnMajuscules(Mode)) key = Majuscule(key);
}

bool SaisirChaine(int mode, std::string& texte, int longueurMaximum, bool obligatoire) {
    if (FicheSaisieChaine && DesinscrireFicheOuverte(FicheSaisieChaine)) delete FicheSaisieChaine;
    FicheSaisieChaine = new TFicheSaisieChaine;
    TFicheSaisieChaine* f = FicheSaisieChaine;
    f->Mode = mode;
    // The limit is set before ShowModal, so it is already in place when FormShow puts the initial
    // text in the field.
    f->EditSaisieCommentaire->SetMaxLength(longueurMaximum);
    f->TexteInitial = texte;
    f->Obligatoire = obligatoire;
    const bool valide = f->ShowModal() == vcl::mrOk;
    // The form still exists after it closes, so its field can be read here. The caller must test
    // the result before using the text, since a cancelled entry overwrites it too.
    texte = f->EditSaisieCommentaire->Text();
    InscrireFicheOuverte(f, &FicheSaisieChaine);
    return valide;
}

void InitialiserSaisieChaine() { FicheSaisieChaine = nullptr; }

void FinaliserSaisieChaine() {
    if (FicheSaisieChaine && DesinscrireFicheOuverte(FicheSaisieChaine)) delete FicheSaisieChaine;
    FicheSaisieChaine = nullptr;
}

} // namespace tvl
