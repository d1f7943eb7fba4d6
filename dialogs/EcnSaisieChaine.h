#pragma once
// The small modal dialog that asks one line of text: a coefficient set's name, a comment of tests, a
// teacher's password or web password, a letter template's name. The mode gives the captions and
// the rules: a mandatory text, six characters at least for a web password, upper case for both
// passwords.
#include <QWidget>
#include <cstdint>
#include <string>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TBoutonDialogue;

// The modes of the callers.
enum ModeSaisieChaine : int {
    mscCommentaire = 0,
    mscJeuCoefficients = 1,
    mscLibelleOrientation = 2,
    mscTypeOrientation = 3,
    mscMotDePasse = 5,
    mscMotDePasseInternet = 6,
    mscNomCourrier = 7,
};

class TFicheSaisieChaine : public vcl::TForm {
public:
    explicit TFicheSaisieChaine(QWidget* owner = nullptr);

    vcl::TLabel* LabelTitre;
    vcl::TCustomEdit* EditSaisieCommentaire;
    TBoutonDialogue* BtnAnnuler;
    TBoutonDialogue* BtnValider;

    int Mode = 0;
    bool Obligatoire = false;
    std::string TexteInitial;

    void FormCreate();
    void FormShow();
    void EditSaisieCommentaireChange();
    void EditSaisieCommentaireKeyPress(char& key);
};

// The form of the last call, kept as an open form once closed.
extern TFicheSaisieChaine* FicheSaisieChaine;

// Shows the dialog in the mode; the text receives what the field holds whatever closed it. True
// when validated.
bool SaisirChaine(int mode, std::string& texte, int longueurMaximum, bool obligatoire);

void InitialiserSaisieChaine();
void FinaliserSaisieChaine();

} // namespace tvl
