#pragma once
// Ce qui sort sans imprimante : le choix du fichier d'un document enregistré en PDF et son écriture,
// le message d'une impression sur papier demandée alors qu'aucune imprimante n'est installée (comment
// en ajouter une, et ce qui marche sans elle), et celui d'une imprimante partie ou qui refuse.
#include <string>

namespace tvl {

namespace report {
class Report;
}

// Le fichier PDF choisi par l'utilisateur (nomParDefaut proposé dans ses documents) ; vide s'il
// renonce.
std::string ChoisirFichierPdf(const std::string& nomParDefaut);
// Le message de l'impression sur papier sans imprimante.
void AnnoncerAucuneImprimante();
// L'imprimante de ce nom n'est plus installée, ou (refus) n'a pas pris le document.
void AnnoncerImprimanteIndisponible(const std::string& nom, bool refus);

// Le fichier d'un document : le titre du travail d'impression proposé comme nom, dans le dossier du
// dernier PDF enregistré ; un fichier qui existe n'est pris qu'après confirmation. Vide s'il renonce.
std::string ChoisirFichierPdfRapport(const std::string& titre);
// Le rapport écrit en PDF à côté du fichier puis renommé par-dessus une fois complet : un échec ne
// laisse ni moitié de fichier ni ancien fichier abîmé, et un message nomme le fichier. Vrai quand le
// fichier est écrit ; son dossier devient celui que la boîte proposera.
bool EcrireRapportPdf(report::Report& rapport, const std::string& chemin);
// Le choix du fichier puis son écriture ; faux quand l'utilisateur renonce ou que l'écriture échoue.
bool EnregistrerRapportPdf(report::Report& rapport, const std::string& titre);

// Le fichier d'un passage de plusieurs documents : choisi une fois, chaque document écrit à la suite
// dans un fichier à côté de la cible (l'imprimante en lot, VyxPrinter.h), renommé par-dessus elle
// quand le passage est complet. Abandonné (un passage arrêté, une exception) ou sans page, il ne
// laisse aucun fichier ; un échec le dit avec le nom du fichier, comme pour un seul document.
class TLotPdf {
public:
    TLotPdf() = default;
    TLotPdf(const TLotPdf&) = delete;
    TLotPdf& operator=(const TLotPdf&) = delete;
    ~TLotPdf() { Abandonner(); }
    // Le lot ouvert sur ce fichier ; faux (le message dit pourquoi) quand il ne peut pas s'écrire.
    bool Ouvrir(const std::string& chemin);
    // Le fichier fermé et mis à sa place ; faux sans page (rien ne reste, rien n'est dit) ou sur un
    // échec (le message).
    bool Terminer();
    void Abandonner();
    bool Ouvert() const { return ouvert_; }

private:
    std::string chemin_;
    bool ouvert_ = false;
};

} // namespace tvl
