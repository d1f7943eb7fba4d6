#pragma once
// La table des entités nommées de HTML 4.01 et les conversions entre références nommées et
// numériques.
#include <cstdint>
#include <string>

#include "foundation/Associations.h"

namespace tvl {

// Clé : le code du caractère ; valeur : l'entité telle qu'elle s'écrit, avec "&" et ";".
class TEntitesHtml : public TAssociationCardinalString {
    TVL_CLASSE(TEntitesHtml)
public:
    TEntitesHtml();

    // Lèvent EConvertError sur une entité non terminée, hors bornes ou inconnue.
    void NommeesVersNumeriques(const std::string& texte, std::string& sortie);
    void NumeriquesVersNommees(const std::string& texte, std::string& sortie);
    void NumeriquesVersNommeesW(const std::u16string& texte, std::u16string& sortie);
};

// Le porteur de la table par défaut, libérée en fin de programme.
class TEntitesHTMLParDefaut : public TClasseFinalisable {
    TVL_CLASSE(TEntitesHTMLParDefaut)
public:
    static void Finaliser();
};

TEntitesHtml* EntitesHtmlParDefaut();

// La lecture d'entier de la plate-forme : blancs de tête, signe, décimal ou hexadécimal après "$",
// "x" ou "0x". Faux quand le texte n'est pas un entier.
bool LireEntierPlateforme(const std::string& texte, int64_t& valeur);

// "&#" + code + ";".
std::string ReferenceNumerique(uint32_t code);

} // namespace tvl
