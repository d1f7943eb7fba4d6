#pragma once
// L'impression du tableau des moyennes des classes (Ctrl+P sur la vue des moyennes de la page
// Classes de l'onglet des résultats) et, sa jumelle, celle des groupes (page Groupes) : un tableau
// par classe ou par groupe, ses élèves en lignes, ou un tableau comparatif, les classes ou les groupes
// en lignes. Les lignes sont celles de tables/notes/LignesImpressionMoyennes.h, construites sur un
// tableau des moyennes à part, fait pour chaque ressource imprimée : le tableau de l'écran n'est pas
// touché. Rien n'est calculé ici ; l'impression ne fait que la mise en page des textes de l'écran.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/notes/LignesImpressionMoyennes.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace tvl {

class TQRVCLImprimante;
class TProprietes;

// Le document d'un passage : la table des lignes des tableaux de moyennes.
class TDocumentLignesMoyennes : public TDocumentImpression {
public:
    void Creer() override;
    TTableStockage* Table() const { return table_; }
    bool Lire(uint32_t n);
    const TLigneImpressionMoyennes& Courante() const;
};

// Ce que la vue des moyennes donne à l'impression quand la commande l'ouvre.
struct DemandeImpMoyennes {
    bool Groupes = false;
    bool Zentil = false;              // la page des statistiques Zentil
    std::vector<uint32_t> Selection; // les classes ou les groupes choisis à côté de la vue
    uint32_t ColonneTri = 0;          // le tri de la vue
    bool SousServices = false;
    bool Classement = false;          // la vue montre les rangs (une ressource à la fois)
    bool ResultatsConstruits = false; // la vue a son tableau
    OptionsImpressionMoyennes Options;
};
DemandeImpMoyennes DemandeMoyennesEcran(bool groupes);

// Les ressources que compte et imprime chaque bouton radio, dans l'ordre des noms : Sélection, celles
// de la vue ; Extraction, les extraites (actives pour les classes) ; Tout, les classes actives hors
// historique, ou tous les groupes, sans la classe ou le groupe par défaut.
std::vector<uint32_t> RessourcesMoyennesAImprimer(const DemandeImpMoyennes& demande, TRessourceImpression ressource);

// Les options d'un mode ; chaque mode garde les siennes et ses réglages du panneau.
struct OptionsModeImpMoyennes {
    bool NomsProfesseurs = false;
    bool MoyenneGenerale = true;
    bool AlternerCouleurFond = true;
    bool ElargirColonnes = false;
    int32_t IndexNombreColonnes = 19; // 20 colonnes de matière par page
};

class TFicheImpResultatMoyennes : public vcl::TForm {
public:
    TFicheImpResultatMoyennes(DemandeImpMoyennes demande, QWidget* owner);
    ~TFicheImpResultatMoyennes() override;

    const DemandeImpMoyennes Demande;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QLabel* LabelChoixModeImpression = nullptr;
    QComboBox* ComboBoxModeImpression = nullptr;
    QGroupBox* GroupBoxOptionDeListe = nullptr;
    QLabel* LabelGestionColonnes = nullptr;
    QLabel* LabelComboBoxGestionColonnes = nullptr;
    QComboBox* ComboBoxNbMaxColParPage = nullptr;
    QCheckBox* CheckBoxAlternerCouleurFondLigne = nullptr;
    QCheckBox* CheckBoxElargirColonnes = nullptr;
    QGroupBox* GroupBoxContenu = nullptr;
    QCheckBox* CheckBoxImprimeNomProf = nullptr;
    QCheckBox* CheckBoxImprimerMoyGenerale = nullptr; // les classes seules

    bool Comparatif = false;
    OptionsModeImpMoyennes Options;
    // Pourquoi la fiche ne s'ouvre pas (aucune classe, aucun groupe) ; vide sinon.
    std::string Erreur;

    void FormShow();
    void FormClose();
    void ComboBoxModeImpressionChange();
    void ComboBoxNbMaxColParPageChange();
    void CheckBoxImprimeNomProfClick();
    void CheckBoxImprimerMoyGeneraleClick();
    void CheckBoxAlternerCouleurFondLigneClick();
    void CheckBoxElargirColonnesClick();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    virtual void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    virtual bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    // Les ressources que le bouton radio coché compte.
    uint32_t NombreChoisi() const;
    // Le plan des pages du dernier passage (gardé après lui, pour les essais).
    TypeInfosImpParPage Plan;
    ResultatPassage DernierPassage;
    // Les colonnes de matière déclarées sur chaque page du dernier passage.
    std::vector<uint32_t> ColonnesDeclarees;

protected:
    // Le document, la place des colonnes et un tableau ajouté, sur le tableau des moyennes courant
    // construit pour ces ressources : ce qui change d'une impression à sa jumelle.
    virtual TDocumentImpression& Document() { return lignes_; }
    virtual void CommencerPassage(uint32_t lignesParPage);
    virtual bool ColonnesTiennent() const;
    virtual void AjouterTableau(const std::vector<uint32_t>& ressources);
    bool MoyenneGeneraleImprimee() const;
    MesuresImpressionMoyennes Mesures() const;
    bool noirEtBlanc_ = false;
    uint32_t lignesParPage_ = 1;

private:
    const char* Cle() const;
    TProprietes* ArbreMode() const;
    void PreparerProprietes();
    void ChargerOptions();
    void SauverOptions();
    void Synchroniser();
    void ActiverSelection();
    void Remplir(uint32_t lignesParPage);
    void Peindre(int genre, int32_t indice, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c, const vcl::TRect& rect);

    TDocumentLignesMoyennes lignes_;
    // Les colonnes de la page que la bande dessine, et la colonne de la bande (à partir de 1) qui porte
    // sa première matière.
    const TypeInfosColonnes* infoPage_ = nullptr;
    int32_t premiereMatiere_ = 1;
    int32_t premiereMoyenne_ = 0;
    int32_t colonnesMoyenne_ = 0;
};

class TFicheImpResultatClasseMoyenne : public TFicheImpResultatMoyennes {
public:
    explicit TFicheImpResultatClasseMoyenne(QWidget* owner = nullptr);
};

class TFicheImpResultatGroupeMoyenne : public TFicheImpResultatMoyennes {
public:
    explicit TFicheImpResultatGroupeMoyenne(QWidget* owner = nullptr);
};

// Sous les clés "impResultatClasseMoyenne" et "impResultatGroupeMoyenne" de l'aiguillage : la fiche
// ouverte quand la vue des moyennes montre son tableau (requeteSeule : rien de créé).
bool LancerImpResultatClasseMoyenne(bool requeteSeule);
bool LancerImpResultatGroupeMoyenne(bool requeteSeule);

void InitialiserImpResultatClasseMoyenne();
void FinaliserImpResultatClasseMoyenne();

} // namespace tvl
