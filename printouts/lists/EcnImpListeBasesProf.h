#pragma once
// L'impression de l'historique des échanges de fichiers de notes (« Imprimer » de la page « B » des
// données des professeurs) : pour chaque base générée, sa génération (date, envoi, auteur, les
// quatre nombres, son numéro) et son importation, sous un titre par professeur ou par date comme
// l'écran les range ; les deux lignes de titres des colonnes en haut de chaque page, et un
// professeur qui continue sur la page suivante y reprend son titre suivi de « (suite) ».
#include <cstdint>
#include <string>
#include <vector>

#include "people/LignesBasesProfesseurs.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// Une ligne de la mise en page : titres, en-tête de groupe, ligne d'un fichier ou ligne de remplissage.
struct LigneImpListeBasesProf {
    uint32_t Numero;
    ShortString<50> Genre; // "TITRECOL1", "TITRECOL2", "PERE", "FILS", vide : remplissage
    ShortString<50> Professeur;
    ShortString<30> DateGeneration;
    ShortString<20> Vecteur;
    ShortString<50> Generateur;
    ShortString<10> NotesGeneration, DevoirsGeneration, AppreciationsGeneration, OrientationsGeneration;
    ShortString<10> NumeroGeneration;
    ShortString<30> DateImportation;
    ShortString<50> Importateur;
    ShortString<10> NotesImportation, DevoirsImportation, AppreciationsImportation, OrientationsImportation;
    ShortString<10> NumeroImportation;
};

// Les lignes de la mise en page, pour un nombre de lignes par page : les titres d'abord, puis les
// lignes de l'écran choisies (toutes, ou la sélection).
std::vector<LigneImpListeBasesProf> LignesImpListeBasesProf(const EtatVueBasesProfesseurs& ecran, bool selection,
                                                            uint32_t lignesParPage);
// Les largeurs des colonnes imprimées, en fractions de la largeur imprimable, dans leur ordre.
std::vector<double> LargeursImpListeBasesProf(bool parProfesseur, bool derniereOperation);

class TFicheImpListeBasesProf : public vcl::TForm {
public:
    explicit TFicheImpListeBasesProf(EtatVueBasesProfesseurs demande, QWidget* owner = nullptr);
    ~TFicheImpListeBasesProf() override;

    const EtatVueBasesProfesseurs Demande;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    std::string Erreur;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    void DessinerCellule(int colonne, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect);
    std::vector<int> colonnes_;
    TLignesImpression<LigneImpListeBasesProf> lignes_;
};

bool LancerImpListeBasesProf(bool requeteSeule);

void InitialiserImpListeBasesProf();
void FinaliserImpListeBasesProf();

} // namespace tvl
