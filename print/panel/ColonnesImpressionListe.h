#pragma once
// La variante des impressions de listes aux colonnes choisies : la liste paramétrable sous le panneau,
// le gestionnaire qui la lie au sélecteur de colonnes et au catalogue des colonnes du genre de
// l'impression, les colonnes imprimées d'une bande de page, leurs titres. Le catalogue garde le choix
// de l'utilisateur par genre ; à la première utilisation (aucun réglage sous la clé de l'impression)
// l'impression part des colonnes que son écran montre, dans l'ordre de l'écran, élargies à la page.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/ListeMontree.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"

class QWidget;

namespace tvl {

class TGestionnaireColonnes;
class TQRVCLImprimante;
class TQRVCLListeParametrable;
class TVyxSortedStringList;

class TColonnesImpressionListe {
public:
    // La liste paramétrable, enfant de la fiche, sous le panneau dont elle suit la page.
    TColonnesImpressionListe(QWidget* fiche, TQRVCLImprimante& panneau, uint8_t genre);
    ~TColonnesImpressionListe();
    TColonnesImpressionListe(const TColonnesImpressionListe&) = delete;
    TColonnesImpressionListe& operator=(const TColonnesImpressionListe&) = delete;

    TQRVCLListeParametrable* Liste = nullptr;
    const uint8_t Genre;
    // Une date, un code ou un nom n'est jamais coupé : à l'impression, chaque colonne se fait à ses
    // textes et toutes les colonnes montrées vont à la page (TQRVCLReport::AjusterColonnesAuTexte).
    // À donner avant Charger.
    bool ColonnesAuxTextes = false;
    // Le titre d'une colonne de la liste d'aperçu (gras) pour une impression qui a le sien ; sans,
    // le titre long s'il tient dans la cellule moins 8 pixels, sinon le court. À donner avant Charger.
    std::function<void(vcl::TCanvas& canvas, vcl::TRect& rect, const std::string& nom)> DessinerTitreApercu;

    // À l'ouverture, une fois le panneau construit et ses réglages chargés : le gestionnaire et les
    // colonnes du genre. Avec les colonnes de l'écran (première utilisation), celles-ci seules sont
    // imprimées, dans leur ordre, leurs largeurs dans les mêmes proportions remplissant la page.
    void Charger(const std::vector<ColonneEcran>& colonnesEcran = {});
    // À la fermeture : la liste rend le gestionnaire, qui est libéré.
    void Liberer();

    // Les noms des colonnes imprimées, dans l'ordre de la page.
    std::vector<std::string> ColonnesImprimees() const;
    // Les colonnes imprimées d'une bande de page, à leurs largeurs (non remises à l'échelle) ; la
    // routine de cellule de chacune vient de son nom.
    void DefinirColonnes(TQRVCLBande& bande, const std::function<TDessinCelluleBande(const std::string& nom)>& cellule) const;
    // Une cellule de titre : gris argent, gras, centré, quatre bords ; le titre long du catalogue
    // quand il tient dans la cellule moins deux largeurs de "i", sinon le court. Un texte non vide
    // remplace celui du catalogue.
    void DessinerTitre(TQRVCLBande& bande, vcl::TCanvas& canvas, const vcl::TRect& rect, const std::string& nom,
                       const std::string& texte = "") const;
    // Le titre du catalogue pour une largeur donnée (pixels du canevas).
    std::string TitreColonne(const std::string& nom, vcl::TCanvas& canvas, int32_t largeur) const;

private:
    void ReprendreColonnesEcran(const std::vector<ColonneEcran>& colonnes);
    TQRVCLImprimante& panneau_;
    std::unique_ptr<TGestionnaireColonnes> gestionnaire_;
};

} // namespace tvl
