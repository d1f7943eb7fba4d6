#pragma once
// Les petits dialogues des services : la saisie d'un coefficient et le choix de la date d'entrée
// des élèves dans une classe ou un groupe. Une valeur hors bornes est refusée avec un message et
// le dialogue reste ouvert ; rien n'est changé tant qu'il n'est pas validé.
#include <cstdint>
#include <string>

namespace tvl {

// Coefficients en 256e (256 = 1,00), de 0,00 à 99,99.
constexpr uint16_t kCoefficientMaximum = 99 * 256 + 253;
// "1,50" → 384 ; False pour un texte qui n'est pas un coefficient ou hors bornes.
bool LireCoefficient(const std::string& texte, uint16_t& coefficient);
std::string EcrireCoefficient(uint16_t coefficient);
// Modal ; True quand validé, le coefficient alors remplacé.
bool SaisirCoefficient(uint16_t& coefficient);

// La date doit tomber dans [debut, fin] (l'année scolaire) ; la clé du message qui la refuse, vide
// quand elle convient.
std::string RefusDateEntree(double date, double debut, double fin);
// Modal, sur la date proposée ; True quand validé, la date alors remplacée.
bool ChoisirDateEntreeEleves(double& date, bool classe, double debut, double fin);

} // namespace tvl
