#pragma once
// La vue des compteurs du menu de débogage : pour chaque table de la base, son compteur d'idents,
// le dernier ident pris et le nombre d'enregistrements, en rouge quand le compteur est en retard ;
// les lignes de l'état du programme ; « Imprimer » ouvre l'impression. Elle ne change rien.
#include <QWidget>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QTableWidget;

namespace tvl {

class TFicheCompteur : public vcl::TForm {
public:
    explicit TFicheCompteur(QWidget* owner = nullptr);

    vcl::TLabel* LabelTitreInfosCompteur;
    QTableWidget* ListeInfosCompteur;
    std::vector<vcl::TLabel*> LignesEtat;
    vcl::TButton* BtnFermer;
    vcl::TButton* BtnImprimer;

    void FormCreate();
    void FormDestroy() {}
    void BtnImprimerClick();
};

extern TFicheCompteur* FicheCompteur;

void OuvrirCompteurs();
void InitialiserCompteurs();
void FinaliserCompteurs();

} // namespace tvl
