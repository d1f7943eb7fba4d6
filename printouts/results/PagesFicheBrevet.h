#pragma once
// Les quatre documents d'une page de l'impression de la fiche brevet : la fiche scolaire, la fiche de
// langue (niveau A2), la fiche B2i et l'attestation B2i. Chaque page est un objet créé pour elle et
// libéré après le dessin ; les positions se comptent en centimètres par le convertisseur d'unités de
// l'imprimante, les textes se dessinent avec TDessinImp. Tous les textes français viennent des clés
// de langue (lang/fr/ImpressionFicheBrevet.txt).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Graphics.h"

namespace tvl {

class TConvertisseurUnitesImp;

constexpr uint8_t kPageBrevetVide = 0, kPageBrevetFicheScolaire = 1, kPageBrevetLangue = 2, kPageBrevetB2i = 3,
                  kPageBrevetAttestationB2i = 4;

// Titre et sous-titre d'un document, chacun avec sa case « avec ».
struct DocumentFicheBrevet {
    uint8_t AvecTitre = 1;
    uint8_t AvecSousTitre = 1;
    std::string Titre;
    std::string SousTitre;
};

// Les options de l'impression de la fiche brevet ; les titres par défaut sont les textes de leurs clés.
struct TOptionsFicheBrevet {
    TOptionsFicheBrevet();
    uint8_t Portrait = 1;
    uint8_t FormulationAlternative = 0; // libellés MS, ME, AB, MN des compétences (réglage de la base)
    uint8_t Choix = 1;                  // 1 fiche scolaire, 2 langue, 3 B2i, 4 attestation
    std::array<DocumentFicheBrevet, 4> Documents; // dans l'ordre des choix
    uint8_t AvecPied = 0;
    std::string Pied;
    uint8_t AvecAppreciation = 1;
    uint8_t AvecNoteGlobale = 1;
    uint8_t AnnexeB2i = 1;
    uint8_t AnnexeLV = 1;
    uint8_t AvecLogo = 0;
    // 1 : pour tous les élèves ; 0 : pour ceux qui n'ont pas l'élément.
    uint8_t TousLVPourLV = 0;
    uint8_t TousLVPourLVExtraction = 0;
    uint8_t TousLVPourFiche = 0;
    uint8_t TousB2iPourB2i = 0;
    uint8_t TousB2iPourB2iExtraction = 0;
    uint8_t TousB2iPourFiche = 0;

    DocumentFicheBrevet& Document(uint8_t numero) { return Documents[numero >= 1 && numero <= 4 ? numero - 1u : 0u]; }
    const DocumentFicheBrevet& Document(uint8_t numero) const { return Documents[numero >= 1 && numero <= 4 ? numero - 1u : 0u]; }
};

// Les largeurs des colonnes du tableau courant d'une page, en pixels de l'imprimante.
class TColonnes {
public:
    TColonnes(const TConvertisseurUnitesImp& convertisseur, int32_t largeurTotale)
        : convertisseur_(convertisseur), largeurTotale_(largeurTotale) {}
    void Vider() { largeurs_.clear(); }
    void Ajouter(double cm);
    // La colonne i prend la largeur totale moins celle des autres.
    void Ajuster(size_t i);
    int32_t Gauche(size_t n) const;
    int32_t Largeur(size_t i) const { return i < largeurs_.size() ? largeurs_[i] : 0; }
    size_t Nombre() const { return largeurs_.size(); }

private:
    const TConvertisseurUnitesImp& convertisseur_;
    int32_t largeurTotale_;
    std::vector<int32_t> largeurs_;
};

class TImpressionPage {
public:
    TImpressionPage(vcl::TCanvas& canvas, const TOptionsFicheBrevet& options, const vcl::TRect& rect, uint32_t eleve);
    virtual ~TImpressionPage();
    TImpressionPage(const TImpressionPage&) = delete;
    TImpressionPage& operator=(const TImpressionPage&) = delete;
    virtual void Imprimer() = 0;

protected:
    int32_t MargeVerticale() const;
    int32_t MargeHorizontale() const;
    vcl::TRect RectangleInterieur(const vcl::TRect& r) const;
    vcl::TRect RectangleLigne() const;
    vcl::TRect RectangleColonne(size_t i) const;
    void Avancer(double cm);
    void LigneSuivante() { y_ += hauteurLigne_; }
    void HauteurLigne(double cm);
    void HauteurLigneTexte();
    int32_t DessinerCase(const vcl::TRect& r, bool cochee);
    void DessinerCaseLibellee(const vcl::TRect& r, const std::string& texte, bool cochee);
    void DessinerLogo(const vcl::TRect& r);
    int32_t DessinerEntete(uint8_t document);
    void DessinerEleve();
    void DessinerSignature(const std::string& texte);
    std::string TexteNeLe() const;
    std::string TexteNomEleve() const;
    // La police courante : taille en points, gras ou non.
    void Police(int points, vcl::TFontStyles style = 0);
    // La hauteur d'une rangée des tableaux de la fiche, selon l'orientation.
    double HauteurRangee() const { return options_.Portrait ? 1.1 : 0.7; }
    double Cm(double portrait, double paysage) const { return options_.Portrait ? portrait : paysage; }
    // Un texte coupé en lignes dans le rectangle, aligné en haut.
    void TexteMultiligne(const vcl::TRect& r, const std::string& texte, int32_t alignH = 0, int32_t alignV = 0);

    vcl::TCanvas& canvas_;
    std::unique_ptr<TConvertisseurUnitesImp> convertisseur_;
    vcl::TRect page_;
    std::unique_ptr<TColonnes> colonnes_;
    const TOptionsFicheBrevet& options_;
    uint32_t eleve_;
    int32_t y_;
    int32_t hauteurLigne_ = 0;
    vcl::TFont policeSauvee_;
    std::string sousTitreFiche_; // le libellé de la série, pour la fiche scolaire
};

// Crée la page du genre (1 à 4 ; tout autre ne dessine rien), la dessine et la libère.
void ImprimerPageBrevet(uint8_t genre, vcl::TCanvas& canvas, const TOptionsFicheBrevet& options, const vcl::TRect& rect,
                        uint32_t eleve);

} // namespace tvl
