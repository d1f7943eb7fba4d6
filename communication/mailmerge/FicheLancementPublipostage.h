#pragma once
// The launch dialog of the absence mail merge: which templates the ticked rows use and for how many
// pupils, the template of the rows without one or one template for all, then the preview, the
// printing (on the printer, or without one into one PDF file chosen once) and the mailing. Closed
// with OK it runs the production behind the interruptible wait window and hands back the rows whose
// events went into a letter.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclListe.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace tvl {

class TCourrierHtml;
class TTvlCourrier;
class TVyxCustomList;
class TVyxPanel;
class TVyxSortedStringList;

// The letter category the dialog works with: in internship mode 15 absences, 16 lateness, else 14;
// from the screen 1, 2 or 19 for absences, lateness or missed meals alone, else 0; from the absence
// grid the same from the kind it shows (1 absences, 2 lateness, 3 missed meals).
uint8_t CategorieLettreLancement(bool stage, bool depuisEcran, uint8_t genres, uint8_t genreGrille);
// A template of category c is offered for the dialog's category.
bool CategorieAccepteeLancement(bool stage, uint8_t categorieLettre, uint8_t c);
// The categories (bit n: category n) offered when choosing the template of the rows without one.
uint32_t CategoriesChoixLancement(bool stage, uint8_t categorieLettre);

// The choice list of a launch dialog over its work table: a title row, cells edited in place, the
// hand cursor over the row of the rows without template. The walk goes to a grid row (the first
// data row is 1, the table's position), then to the next; the table keeps its one pointer.
struct ParcoursListeLancement {
    std::function<bool(uint32_t position)> AllerALaPosition;
    std::function<bool()> Suivant;
    std::function<void()> Sauver, Restaurer;
    std::function<bool(uint32_t position)> SansModele;
    // the cursor over that row
    vcl::TCursor Curseur = vcl::crHandPoint;
};
void PreparerListeLancement(TVyxSortedStringList* liste, ParcoursListeLancement parcours);
// The walk over rows a window holds itself, `existe(row)` telling a grid row holds one: the
// current row and those saved kept in `curseur`, which must outlive the list.
struct CurseurLignesLancement {
    int Courante = -1;
    std::vector<int> Pointeurs;
};
ParcoursListeLancement ParcoursLignesLancement(CurseurLignesLancement& curseur, std::function<bool(int row)> existe);
// The printer row of a letters launch: the printer's caption and name, "Configurer", the copies'
// caption and chooser; the captions `libelle` wide, the name `nom` wide, the button at `bouton`.
struct RangeeImprimanteLancement {
    QLabel* LabelImprimante = nullptr;
    QLabel* LabelNomImprimante = nullptr;
    vcl::TButton* BtnConfigurer = nullptr;
    QLabel* LabelNCopie = nullptr;
    QComboBox* ComboBoxNCopie = nullptr;
};
RangeeImprimanteLancement CreerRangeeImprimanteLancement(QWidget* panneau, int libelle, int nom, int bouton, int largeurBouton);
// The bold centred title of one of its columns.
TDessinColonne TitreColonneLancement(const char* cle);

class TFicheLancementPublipostage : public vcl::TForm {
public:
    TFicheLancementPublipostage();
    ~TFicheLancementPublipostage() override;

    uint8_t CategorieLettre = 0;
    bool PourMaitresDeStage = false;
    std::vector<uint32_t> Eleves;  // pupil records, in the order of their first ticked row
    std::unique_ptr<TTvlCourrier> Courrier;
    std::unique_ptr<TCourrierHtml> CourrierMail;
    std::vector<uint32_t> LignesTraitees;  // display positions of the rows whose event went into a letter
    // Without a printer: the one file every printed letter of the run goes to.
    std::string FichierPdf;
    // The mail object connected by the mail button: the run may mail.
    bool AvecCourriel = false;

    TVyxPanel* PanelChoixLettreType;
    QRadioButton* RBCourrierDefini;
    QRadioButton* RBCourrierADefinir;
    TVyxSortedStringList* ListeModeleCourrier;
    vcl::TLabel* LabelCourrierADefinir;
    TVyxPanel* EditChoixLettreType;
    TVyxPanel* PanelTexte;
    vcl::TLabel *Label1, *Label2, *Label3, *Label4;
    TVyxPanel* Panel1;
    QLabel* LabelImprimante;
    QLabel* LabelNomImprimante;
    vcl::TButton* BtnConfigurer;
    QLabel* LabelNCopie;
    QComboBox* ComboBoxNCopie;
    vcl::TButton* BtnFermer;
    vcl::TButton* BtnApercu;
    vcl::TButton* BtnImprimer;
    vcl::TButton* BtnPdf;  // shown without a printer
    vcl::TButton* BtnImprimerMailer;

    void InitialiserFIcheLancementPublipostage();
    void RemplirListeModelesLancement();
    void ActualiserFicheLancementPublipostage();
    void RBDefinitionDesLettresClick();
    // The template of the rows without one, from the list's first row or from the panel.
    void ChoisirLettreTypeSansModele(bool depuisListe);
    void BtnConfigurerClick();
    void BtnApercuClick();
    void BtnImprimerClick();
    void BtnPdfClick();
    void BtnImprimerMailerClick();
    void FormClose();
    // The captions LancerPublipostage gives, the form's " " and the title.
    void DefinirTextes(const std::string& titre);

    // The choice table's row shown at that grid row (from 1), made current; false past the rows.
    bool AllerAuModele(int row);
    void ReconstruireEleves();
    // The pupils and templates of the preview, in parallel.
    void ListesApercu(std::vector<uint32_t>& eleves, std::vector<uint32_t>& modeles);
    bool ImprimanteInstallee() const { return imprimante_; }

private:
    void DeclarerColonnes();
    void AfficherNomImprimante();
    void Disposer();
    bool imprimante_ = false;
};

// Opens the dialog over the rows table's ticked rows, captioned " " and the title; when it wrote
// letters the caller's set receives the display positions of the rows they covered. True when it
// closed with OK.
bool LancerPublipostage(LongSet& lignesTraitees, const std::string& titre, bool stage);


} // namespace tvl
