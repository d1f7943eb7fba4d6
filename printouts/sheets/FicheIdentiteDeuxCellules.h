#pragma once
// Ce que les fiches d'identité des professeurs et des personnels partagent : une page par personne,
// son nom en grand titre, un cadre de lignes libellé / valeur à deux cellules (une case SMS possible
// après la seconde), dessinés sur une grille de quatre colonnes. Chaque fiche remplit les lignes de
// sa personne ; la grille, le dessin et le complément de page sont ici.
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLBande;
class TQRVCLImprimante;
struct TEtatLigne;

// Le genre d'une ligne de fiche.
enum TypeLigneFicheIdentite : uint8_t {
    kLigneFicheVide = 0,
    kLigneFicheTitre = 1,            // le nom de la personne, centré sur deux lignes
    kLigneFicheSectionPhoto = 2,     // un titre de cadre avec la photo de la personne
    kLigneFicheSection = 3,          // un titre de cadre sans photo
    kLigneFicheChamp = 4,            // une ligne de libellés ou de valeurs
    kLigneFicheFinSection = 5,       // le bas du cadre
};

struct LigneFicheIdentite {
    uint32_t Numero;
    uint32_t Enregistrement;  // la personne de la fiche
    uint8_t Type;
    ShortString<100> Gauche;
    uint8_t Libelle;          // une ligne de libellés
    ShortString<100> Droite;
    uint8_t SMS;              // la case SMS après le texte de droite
};

// Les lignes d'un passage, remplies en mémoire puis versées au document.
class TLignesFicheIdentite {
public:
    explicit TLignesFicheIdentite(uint32_t personne = 0) : personne_(personne) {}
    void Ajouter(uint8_t type, const std::string& gauche = {}, const std::string& droite = {}, bool libelle = true,
                 bool sms = false);
    void Libelles(const std::string& gauche, const std::string& droite = {}, bool sms = false) {
        Ajouter(kLigneFicheChamp, gauche, droite, true, sms);
    }
    void Valeurs(const std::string& gauche, const std::string& droite = {}) { Ajouter(kLigneFicheChamp, gauche, droite, false); }
    void Vides(uint32_t n) {
        for (uint32_t i = 0; i < n; ++i) Ajouter(kLigneFicheVide);
    }
    void ChangerPersonne(uint32_t personne) { personne_ = personne; }
    // Des lignes vides jusqu'au bas de la page, aucune quand elle est pleine juste.
    void CompleterPage(uint32_t parPage);
    std::vector<LigneFicheIdentite> Lignes;

private:
    uint32_t personne_;
};

// Ce qu'une fiche dit de son dessin.
struct DessinFicheIdentite {
    // Les largeurs des colonnes 3 et 4, en unités de 1/1900 de la largeur imprimable.
    double LargeurGauche = 700, LargeurDroite = 1100;
    // La photo de la personne (JPEG), vide sans photo ou quand la fiche n'en imprime pas.
    std::function<QByteArray(uint32_t personne)> Photo;
    // La case SMS : dessinée quand la personne a un portable, cochée quand elle accepte les SMS.
    std::function<bool(uint32_t personne)> AUnPortable;
    std::function<bool(uint32_t personne)> AccepteSMS;
};

// Les quatre colonnes de la grille de la bande, lues dans `lignes` (le document du passage).
void DefinirColonnesFicheIdentite(TQRVCLBande& bande, TQRVCLReport& rapport, TLignesImpression<LigneFicheIdentite>& lignes,
                                  const DessinFicheIdentite& dessin);

// Les lignes versées au document du passage, numérotées dans leur ordre.
void VerserLignesFiche(const TLignesFicheIdentite& fiche, TLignesImpression<LigneFicheIdentite>& document);

// Le texte de l'oui ou du non en majuscules.
std::string OuiNonFicheIdentite(bool oui);

// Les dessins que les fiches partagent. Un texte de cellule : valeur en gras, libellé d'un point plus
// petit et abaissé d'un sixième de la ligne ; une case "( [case] libellé )" à partir de x ; la photo
// d'un titre de cadre, rien quand le fichier n'est pas une image.
void EcrireTexteFiche(vcl::TCanvas& c, vcl::TRect r, const std::string& texte, bool libelle);
void DessinerCaseFiche(vcl::TCanvas& c, const vcl::TRect& rect, int x, bool cochee, const char* cleLibelle);
void DessinerPhotoFiche(TQRVCLReport& rapport, vcl::TCanvas& c, const vcl::TRect& rect, const QByteArray& jpeg);

// Le panneau des fiches d'identité : le choix des personnes, sans mise en page, marges, police, en-tête
// ni pied.
TQRVCLImprimante* CreerPanneauFicheIdentite(QWidget* fiche, TQRVCLReport& rapport);

// La fiche d'impression des deux : son panneau (le choix des personnes, sans mise en page, marges ni
// police), son passage et ses quatre colonnes ; chacune dit ses personnes et ses lignes.
class TFicheImpFicheIdentite : public vcl::TForm {
public:
    ~TFicheImpFicheIdentite() override = default;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    // Pourquoi la fiche ne s'ouvre pas ; vide : elle s'ouvre.
    std::string Erreur;
    ResultatPassage DernierPassage;

    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Boutons 1 (aperçu) et 2 (impression).
    bool Imprimer(bool apercu);

protected:
    TFicheImpFicheIdentite(QWidget* owner, const char* nom, const char* cleTitreDocument);
    // Les fiches des personnes du bouton radio coché, chacune complétée jusqu'au bas de sa page.
    virtual void RemplirFiches(TLignesFicheIdentite& fiches, uint32_t parPage) = 0;
    DessinFicheIdentite dessin_;

private:
    TLignesImpression<LigneFicheIdentite> lignes_;
    const char* cleTitreDocument_;
};

} // namespace tvl
