#pragma once
// Les boîtes de fichiers du programme : les boîtes d'ouverture et d'enregistrement du système (non
// natives, pour y placer nos contrôles) sous nos noms, le choix d'un dossier avec son bouton d'action,
// une boîte d'ouverture à deux conteneurs, une autre à cases à cocher, celle de l'archive zip d'une base,
// le choix du dossier des fichiers des professeurs, et les boîtes de message et de saisie.
#include <QFileDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <array>
#include <functional>
#include <string>

#include "controls/VclPanel.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// Le texte que rendent FileName et Filter des choix de dossier.
extern const char* const kNePasToucher;

class TVyxOpenDialog : public QFileDialog {
public:
    explicit TVyxOpenDialog(QWidget* parent = nullptr, bool enregistrer = false);
    std::string DefaultExt, FileName, Filter, InitialDir, Title;
    int FilterIndex = 1;
    // Vrai quand la boîte finit par OK ; FileName tient alors le fichier choisi.
    bool Execute();
    std::function<void()> OnShow, OnClose;
    std::function<void()> OnFolderChange, OnSelectionChange, OnTypeChange;
    std::function<void(bool& peutFermer)> OnCanClose;
    // Le dossier affiché, avec un séparateur final (vide s'il n'y en a pas).
    std::string DossierCourant() const;
    // Un contrôle standard de la boîte : "fileNameEdit", "fileTypeCombo", "buttonBox", "listView"...
    QWidget* Standard(const char* nom) const;

protected:
    // Après la mise en place de la boîte, avant son affichage.
    virtual void Disposer() {}
    // Une fois la boîte montrée (la boîte de Qt remet alors ses boutons à jour).
    virtual void ApresAffichage() {}
    void accept() override;
    void showEvent(QShowEvent* e) override;

private:
    bool dispose_ = false;
};

using TVyxSaveDialog = TVyxOpenDialog;

// Le choix d'un dossier : la liste ne montre que des dossiers ; le bouton d'action rend le dossier
// courant (avec séparateur final) ou le sous-dossier choisi (sans).
class TChoixRepertoireDialog : public TVyxOpenDialog {
public:
    explicit TChoixRepertoireDialog(QWidget* parent = nullptr);
    std::string LabelToButtonAction;
    std::string FullPath;
    std::string NomFichier() const { return kNePasToucher; }
    void DefinirNomFichier(const std::string&) {}
    std::string Filtre() const { return kNePasToucher; }
    void DefinirFiltre(const std::string&) {}

    vcl::TButton* ButtonAction;
    void SurChangementDossier();
    virtual void SurChangementSelection();
    void ValiderRepertoireChoisi();
    // Le sous-dossier sélectionné (vide sans sélection).
    const std::string& SousDossier() const { return sousDossier_; }

protected:
    void Disposer() override;
    void ApresAffichage() override;
    virtual void ValiderRepertoire();
    // Le OK de la boîte ne ferme jamais : seul le bouton d'action le fait.
    void accept() override {}
    std::string sousDossier_;
};

// Une boîte d'ouverture avec un conteneur au-dessus de la liste et un autre au-dessous.
class TConteneursOpenDialog : public TVyxOpenDialog {
public:
    explicit TConteneursOpenDialog(QWidget* parent = nullptr, bool enregistrer = false);
    TVyxPanel* PanneauHaut;
    TVyxPanel* PanneauMilieu;
    bool PanelHautVisible = true;
    bool PanelMilieuVisible = true;
    int HauteurPanelHaut = 50;
    int HauteurPanelMilieu = 50;

protected:
    void Disposer() override;
};

// Jusqu'à dix cases à cocher dans un cadre sous la liste.
class TCheckBoxOpenDialog : public TConteneursOpenDialog {
public:
    explicit TCheckBoxOpenDialog(QWidget* parent = nullptr, bool enregistrer = false);
    QGroupBox* GroupBoxParametre;
    std::array<vcl::TCheckBox*, 10> Parametres{};
    uint32_t NombreDeParametre() const { return nombre_; }
    void SetNombreDeParametre(uint32_t n) { nombre_ = std::min<uint32_t>(n, 10); }

protected:
    void Disposer() override;

private:
    uint32_t nombre_ = 4;
};

class TCustomCheckBoxSaveDialog : public TCheckBoxOpenDialog {
public:
    explicit TCustomCheckBoxSaveDialog(QWidget* parent = nullptr) : TCheckBoxOpenDialog(parent, true) {}
};

// Le nom de l'archive zip d'une base : "C:\Bases\Ecole.TVL" donne "C:\Bases\Ecole(TVL).zip".
std::string NomArchiveZip(const std::string& base);

// L'enregistrement de l'archive zip d'une base : la base à compacter et quatre options.
class TParametreZipSaveDialog : public TCustomCheckBoxSaveDialog {
public:
    explicit TParametreZipSaveDialog(QWidget* parent = nullptr);
    TVyxOpenDialog* ParcourirOpenDialog;
    vcl::TLabel* LabelBase;
    TVyxPanel* PanneauChemin;
    vcl::TButton* BoutonParcourir;
    void Parcourir();
    void SaisirChemin();

protected:
    void Disposer() override;
};

// Le choix du dossier où générer les fichiers des professeurs, avec la numérotation et le courriel.
class TChoixRepDravoDialog : public TChoixRepertoireDialog {
public:
    explicit TChoixRepDravoDialog(QWidget* parent = nullptr);
    TVyxPanel* PanneauHaut;
    TVyxPanel* PanneauMilieu;
    vcl::TLabel* LabelTitre;
    QRadioButton* BoutonNumerotationAutomatique;
    QRadioButton* BoutonRenumerotation;
    TVyxPanel* PanneauNumero;
    vcl::TCheckBox* CaseEnvoyerParEmail;
    vcl::TMemo* MemoMessage;
    // Le premier numéro montré dans PanneauNumero.
    int32_t Numero() const;
    void SaisirNumero();
    // Un nombre entier au-dessus de 0 est montré précédé d'un blanc ; sinon bip, avertissement et
    // l'ancien numéro reste. Vrai quand le texte est pris.
    bool ValiderNumero(const std::string& texte);
    // Les éléments qui ne sont pas des dossiers sont grisés ; un tel élément choisi est désélectionné.
    void SurChangementSelection() override;
    // Vrai quand l'élément nommé dans le dossier courant est montré grisé.
    bool EstGrise(const std::string& nom) const;

protected:
    void Disposer() override;
};

// La boîte de message du système centrée sur l'écran (genre 0 : avertissement ; boutons 4 : OK seul).
int BoiteDeMessage(const std::string& texte, int genre, int boutons, int contexteAide);
// La saisie d'un texte d'au plus 255 caractères : le texte saisi sur OK, le texte par défaut sinon.
std::string BoiteDeSaisie(const std::string& titre, const std::string& invite, const std::string& defaut);
// Couture d'essai, posée par rien dans le programme : les essais y répondent, par une garde qui
// remet celle du programme ; vide, la boîte du système.
extern std::function<int(const std::string&, int, int, int)> ProcBoiteDeMessage;

} // namespace tvl
