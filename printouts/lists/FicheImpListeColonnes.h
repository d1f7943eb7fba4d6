#pragma once
// La fiche commune des impressions de listes aux colonnes choisies (élèves, professeurs, responsables,
// personnels, matières) : le panneau et la liste paramétrable dessous, l'ouverture et la fermeture,
// la première utilisation, les boutons, le passage et les colonnes de la page. Chaque impression ne
// dit que ses réglages, ses nombres de ressources, les colonnes de son écran, le remplissage de ses
// lignes et ses cellules.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/SqueletteImpression.h"

namespace tvl {

class TFicheImpListe;
class TQRVCLImprimante;

// Ce qui distingue une impression de liste des autres, hors de son code.
struct ReglagesImpListe {
    const char* Nom = "";       // le nom de la fiche
    const char* Options = "";   // la clé de ses réglages
    uint8_t Genre = 0;          // le genre de ses colonnes dans le catalogue
    uint32_t LignesFixes = 1;   // ses lignes de titre
    int Largeur = 628, Hauteur = 545;
    const char* CleTitreFenetre = "";
    const char* CleEntete = "";
    const char* CleTitreDocument = "";
    // nul : le message commun du passage
    const char* CleEspaceInsuffisant = nullptr;
    // Où la fiche se tient tant qu'elle est ouverte, pour que la fin du module la ferme.
    TFicheImpListe** Ouverte = nullptr;
};

class TFicheImpListe : public vcl::TForm {
public:
    TFicheImpListe(QWidget* owner, const ReglagesImpListe& reglages);
    ~TFicheImpListe() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    std::unique_ptr<TColonnesImpressionListe> Colonnes;
    // Pourquoi la fiche ne s'ouvre pas ; vide : elle s'ouvre.
    std::string Erreur;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    // Les colonnes choisies, chacune dessinée par DessinerCellule sous le code de son nom.
    virtual void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    virtual bool QRVCLReport1Lire(uint32_t ligne) = 0;
    // Boutons 1 (aperçu) et 2 (impression).
    bool Imprimer(bool apercu);
    // Ce que le dernier passage a fait (pour les essais : le document est libéré).
    ResultatPassage DernierPassage;

protected:
    // Après le chargement des réglages : le titre et les nombres des trois boutons radio.
    virtual void MontrerRessources() = 0;
    // Les colonnes que l'écran montre, reprises à la première utilisation.
    virtual std::vector<ColonneEcran> ColonnesEcran() = 0;
    // Le document rempli, sous la fenêtre d'attente, des lignes de la ressource cochée.
    virtual void Remplir() = 0;
    virtual int CodeColonne(const std::string& nom) const;
    virtual void DessinerCellule(int code, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat,
                                 vcl::TCanvas& canvas, vcl::TRect& rect) = 0;
    virtual TDocumentImpression& Document() = 0;
    // "Tout" et son nombre lisibles en entier, à droite du cadre.
    void AlignerToutADroite();

    const ReglagesImpListe reglages_;

private:
    bool premiereUtilisation_ = false;
};

// La fiche et ses lignes imprimées (`Ligne` commence par son `Numero`).
template <class Ligne> class TFicheImpListeColonnes : public TFicheImpListe {
public:
    using TFicheImpListe::TFicheImpListe;
    bool QRVCLReport1Lire(uint32_t ligne) override {
        lignes_.Lire(ligne);
        return false;
    }

protected:
    TDocumentImpression& Document() override { return lignes_; }
    TLignesImpression<Ligne> lignes_;
};

// Sous la clé de l'aiguillage : la fiche ouverte sur la demande que sa liste donne (requeteSeule :
// rien de créé ni lu).
template <class Fiche, class Demande> bool LancerFicheImpListe(bool requeteSeule, Demande (*demande)()) {
    if (requeteSeule) return true;
    return OuvrirFicheImpression<Fiche>(demande());
}

// La fin du module : la fiche encore ouverte fermée, la clé rendue à l'aiguillage.
void FermerFicheImpListe(TFicheImpListe* ouverte, const char* options);

} // namespace tvl
