#pragma once
// Les colonnes de la liste des élèves : la table des 101 noms de colonnes (le numéro d'un nom
// donne sa clé de tri), les lecteurs de texte de chaque colonne pour l'élève courant, que les
// impressions de listes d'élèves lisent aussi, et les clés de tri.
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace tvl {

constexpr int kNombreColonnesEleve = 101;
// Le nom de la colonne de ce numéro (0 à 100), vide au-delà.
const char* NomColonneEleve(int numero);
// Le numéro d'un nom de colonne, −1 pour un nom inconnu.
int NumeroColonneEleve(const std::string& nom);

// La clé de tri de l'élève courant pour la colonne : son texte coupé à 40 caractères, "zzzz" pour
// un texte vide des colonnes rangées en dernier. Faux quand la colonne n'a pas de règle de tri
// (la clé est alors laissée telle quelle).
bool CleTriEleve(int numero, std::string& cle);

// Le texte d'une colonne (0 à 100) pour l'élève courant, tel que l'écran et les impressions de listes
// le montrent ; vide pour une colonne qui n'a pas de texte (cases, compteurs, colonnes cachées).
void TexteColonneEleve(int numero, std::string& texte);

// Les lecteurs, chacun pour l'élève courant.
void LireColonneEleveNom(std::string& texte);
void LireColonneElevePrenom(std::string& texte);
void LireColonneElevePrenom2(std::string& texte);
void LireColonneElevePrenom3(std::string& texte);
void LireColonneEleveNaissance(std::string& texte);
// Le libellé du département du lieu de naissance, un blanc et celui du lieu, coupés à 33 caractères ;
// le lieu seul quand il n'a pas de département.
void LireColonneEleveLieu(std::string& texte);
void LireVilleNaissanceEleve(std::string& texte);
void LireColonneEleveNation(std::string& texte);
void LireColonneEleveSexe(std::string& texte);
void LireColonneEleveAdresse1(std::string& texte);
void LireColonneEleveAdresse2(std::string& texte);
void LireColonneEleveAdresse3(std::string& texte);
void LireColonneEleveAdresse4(std::string& texte);
void LireColonneEleveCodePostal(std::string& texte);
void LireColonneEleveVille(std::string& texte);
void LireColonneElevePays(std::string& texte);
void LireColonneEleveEmail(std::string& texte);
// Le portable par paires de chiffres séparées d'un blanc ; rien après le dixième caractère.
void LireColonneEleveTelPort(std::string& texte);
void LireTelPortableBrutEleve(std::string& texte);
void LireColonneEleveMajeur(std::string& texte);
void LireColonneEleveNoNation(std::string& texte);
void LireColonneEleveDateEntree(std::string& texte);
void LireColonneEleveDateSortie(std::string& texte);
void LireColonneEleveRedoubl(std::string& texte);
void LireColonneEleveQualite(std::string& texte);
// La classe de l'élève sur l'année scolaire. Un élève historique n'en montre pas encore : la classe
// gardée pour lui est celle du suivi pluriannuel, qui n'existe pas encore.
void LireColonneEleveClasse(std::string& texte);
void LireColonneEleveLogin(std::string& texte);
// Vide quand le mot de passe est masqué.
void LireColonneEleveMotDePasse(std::string& texte);
void LireColonneEleveLoginENT(std::string& texte);
void LireColonneEleveCertifSecurite(std::string& texte);
void LireColonneEleveBrevetInfoInternet(std::string& texte);

void LireColonneEleveDernEtb(std::string& texte);
void LireColonneEleveEtbPrece(std::string& texte);
// La formation de l'année, celle de l'année précédente ; la classe de l'année précédente.
void LireColonneEleveFormation(std::string& texte);
void LireColonneEleveDernForma(std::string& texte);
void LireColonneEleveDernClasse(std::string& texte);
void LireColonneEleveStatut(std::string& texte);
void LireColonneEleveEntreprise(std::string& texte);
void LireColonneEleveExamenScolaire(std::string& texte);
// Les libellés des options 1, 2, 3... de l'année joints par ", ", jusqu'au premier rang absent et au
// plus cinq, une matière sans libellé sautée ; une option d'un rang (1 à 6).
void LireColonneEleveOptions(std::string& texte);
void LireColonneEleveOption(int rang, std::string& texte);
void LireColonneEleveOption1(std::string& texte);
void LireColonneEleveOption2(std::string& texte);
void LireColonneEleveOption3(std::string& texte);
void LireColonneEleveOption4(std::string& texte);
void LireColonneEleveOption5(std::string& texte);
void LireColonneEleveOption6(std::string& texte);
// Les groupes de la dernière classe de l'élève dans l'année scolaire, joints par ", ".
void LireColonneEleveGroupes(std::string& texte);
// Vide quand les jeux sont sans objet pour la classe de l'élève sur l'année ; sinon le libellé de son
// jeu, "Standard" quand il n'en a pas.
void LireColonneEleveJeuCoeff(std::string& texte);
void LireColonneEleveFamille(std::string& texte);


// Majeur : une date de naissance et, à l'instant donné, le 18e anniversaire atteint au calendrier
// (né un 29 février : à partir du 1er mars). L'écran, la fiche de l'élève et les impressions le lisent.
bool EleveEstMajeur(double naissance, double maintenant);
// L'année scolaire : son premier jour et ce jour + 364.
void AnneeScolaireEleves(double& debut, double& fin);

} // namespace tvl
