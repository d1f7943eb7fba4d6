#pragma once
// The letters about the punishments or sanctions chosen on one of the four discipline screens: how
// many pupils each template will reach, nature by nature, the template of the records without one
// chosen by a double click on a red row (on the two lists), the preview, the printer and copies,
// then the run behind the interruptible wait window. The edit menu's mail-merge command opens it
// while one of those screens is shown and the user may send its letters.
#include <cstdint>
#include <string>
#include <vector>

#include "communication/mailmerge/FicheLancementPublipostage.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/communication/PublipostageDiscipline.h"

class QComboBox;
class QLabel;

namespace tvl {

class TCourrierHtml;
class TVyxPanel;
class TVyxSortedStringList;

// The sending flags, kept between runs for the program's life.
extern bool ImprimerToutDiscipline;
extern bool EnvoyerEmailDiscipline;

class TFicheLancementPublipostagePunition : public vcl::TForm {
public:
    // `listeAffichee`: one of the two lists is shown, the template panel with it.
    TFicheLancementPublipostagePunition(GenrePublipostageDiscipline genre, std::vector<uint32_t> enregistrements, bool listeAffichee,
                                        const std::string& titre);
    ~TFicheLancementPublipostagePunition() override;

    GenrePublipostageDiscipline GenrePublipostage;
    std::vector<uint32_t> EnregistrementsPublipostage;  // sorted
    ChoixLettresDiscipline Choix;
    std::vector<LigneModeleCourrier> Lignes;
    std::unique_ptr<TCourrierHtml> CourrierMail;
    bool AvecCourriel = false;  // the mail connected by the mail button

    TVyxPanel* PanelChoixLettreType;
    TVyxSortedStringList* ListeModeleCourrier;
    TVyxPanel* PanelTexte;
    vcl::TLabel *Label1, *Label2, *Label3, *Label4;
    TVyxPanel* Panel1;
    QLabel* LabelNomImprimante;
    QComboBox* ComboBoxNCopie;
    vcl::TButton* BtnConfigurer;
    TVyxPanel* PanelBoutons;
    vcl::TButton *BtnFermer, *BtnApercu, *BtnImprimer, *BtnImprimerMailer;

    void MettreAJourLancementPublipostage();
    // The template chooser for the row at that grid row, when it is a row to choose.
    void ChoisirModeleLigne(int row);
    const LigneModeleCourrier* LigneDe(int row) const;
    void BtnApercuClick();
    void BtnImprimerClick();
    void BtnImprimerMailerClick();
    void BtnConfigurerClick();
    bool ImprimanteInstallee() const { return imprimante_; }

private:
    void DeclarerColonnes();
    bool listeAffichee_;
    bool imprimante_ = false;
    CurseurLignesLancement curseur_;
};

// Over the records chosen on the screen shown: the window, then, closed with OK, the run and the
// screen refreshed. True when it closed with OK.
bool LancerPublipostagePunitions(const std::string& titre);
// The same over the records given (an entry window's, wherever it is docked): the template panel
// as the screen shown decides; the screens of the selected pupils are left to the caller to refresh.
bool LancerPublipostagePunitions(const std::string& titre, GenrePublipostageDiscipline genre, std::vector<uint32_t> enregistrements);

void InitialiserLancementPublipostagePunition();
void FinaliserLancementPublipostagePunition();

} // namespace tvl
