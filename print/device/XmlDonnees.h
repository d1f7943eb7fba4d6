#pragma once
// Les documents XML des données web et des courriels de bulletin et de relevé : création du document
// et de sa racine, nœuds d'entité (attributs courts G, N, P, L, A), valeurs typées (attribut "T" et
// texte en section CDATA), leurs lecteurs, et un écrivain par entité de l'établissement qui lit ses
// attributs dans les tables. Les textes passés et rendus sont ceux du programme (Windows-1252).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/xml/XmlDocument.h"

namespace tvl {

// Opérations de classe seulement : aucune instance.
class TXmlDonnees {
public:
    TXmlDonnees() = delete;

    // Un document neuf : rempli de texteXml quand il n'est pas vide, sinon chargé du fichier nomFichier
    // quand il n'est pas vide, sinon, avecEntete, déclaré en version 1.0 et ISO-8859-1. Un texte qui ne
    // déclare pas son codage est lu en Windows-1252. Un texte ou un fichier illisible donne un document
    // vide.
    static std::unique_ptr<XmlDocument> XmlCreerDocument(const std::string& texteXml, const std::string& nomFichier,
                                                         bool avecEntete);
    // Crée l'élément et en fait l'élément du document, à la place d'une racine précédente (dont les
    // éléments ne sont alors plus valables).
    static XmlElement XmlCreerRacine(XmlDocument& document, const std::string& nom);
    // Le nœud d'entité : G, N, P quand ils sont positifs ou nuls, L quand il n'est pas vide, A = "false"
    // pour une entité inactive, dans cet ordre.
    static XmlElement XmlAjouterNoeud(XmlElement parent, const std::string& nom, bool actif, int32_t P,
                                      const std::string& L, int32_t N, int32_t G);
    // Le premier fils de ce nom (parent lui-même pour un nom vide), nul sinon.
    static XmlElement XmlTrouverFils(XmlElement parent, const std::string& nom);
    // Vrai quand rien n'est trouvé.
    static bool XmlTrouverFils(XmlElement parent, const std::string& nom, XmlElement& fils);
    // Le premier fils de ce nom dont "N" vaut numero.
    static XmlElement XmlTrouverFilsNumero(XmlElement parent, const std::string& nom, int32_t numero);
    // Vrai sur une erreur ; valeur vaut 0 sans l'attribut.
    static bool XmlLireAttributEntier(XmlElement noeud, const std::string& nomFils, const std::string& nomAttribut,
                                      int32_t& valeur);
    static bool XmlLireNumero(XmlElement noeud, const std::string& nomFils, int32_t& valeur);
    static bool XmlLireType(XmlElement noeud, const std::string& nomFils, uint8_t& valeur);

    // L'élément de valeur : "T" = genre et la forme texte de la valeur, lue à l'adresse valeur avec la
    // largeur de son genre.
    static XmlElement XmlAjouterValeur(XmlElement parent, const std::string& nom, uint8_t genre, const void* valeur);
    // Rien (élément nul) pour faux.
    static XmlElement XmlAjouterBooleen(XmlElement parent, const std::string& nom, bool valeur);
    static XmlElement XmlAjouterChaine(XmlElement parent, const std::string& nom, const std::string& valeur);
    static XmlElement XmlAjouterEntier(XmlElement parent, const std::string& nom, int32_t valeur);
    static XmlElement XmlAjouterNote(XmlElement parent, const std::string& nom, uint16_t valeur);
    static XmlElement XmlAjouterNoteCumul(XmlElement parent, const std::string& nom, uint32_t valeur);

    // 1 sans le fils ; 0 sinon, texte étant le sien (fins de ligne en CR LF) quand son "T" vaut genre,
    // vide autrement.
    static int32_t XmlLireTexteValeur(XmlElement noeud, const std::string& nomFils, uint8_t genre, std::string& texte);
    // Vrai sur une erreur, valeur étant alors fausse.
    static bool XmlLireBooleen(XmlElement noeud, const std::string& nomFils, bool& valeur);
};

// Les écrivains d'entité. Une entité est un numéro d'enregistrement de sa table ; -2 l'enregistrement
// courant ; négative, aucun "N". Le nom "NomParDefaut" devient celui de l'élément de l'entité, le libellé
// "LibelleCourant" celui que lit la table.
class THttpDonnees : public TXmlDonnees {
public:
    THttpDonnees() = delete;

    static XmlElement XmlNoeudProfesseur(XmlElement parent, const std::string& nom, int32_t P, const std::string& L,
                                         int64_t professeur, int32_t G);
    static XmlElement XmlNoeudService(XmlElement parent, const std::string& nom, bool actif, int32_t P,
                                      const std::string& L, int64_t service, int32_t G);
    static XmlElement XmlNoeudMatiere(XmlElement parent, const std::string& nom, int32_t P, const std::string& L,
                                      int64_t matiere, int32_t G);
    static XmlElement XmlNoeudDevoir(XmlElement parent, const std::string& nom, int32_t P, const std::string& L,
                                     int64_t devoir, int32_t G);
    static XmlElement XmlNoeudSurMatiere(XmlElement parent, const std::string& nom, int32_t P, const std::string& L,
                                         int64_t surMatiere, int32_t G);
    static XmlElement XmlNoeudAppreciation(XmlElement parent, const std::string& nom, int32_t P, const std::string& L,
                                           int64_t appreciation, int32_t G);
    // XmlTrouverFilsNumero par l'ident du service (-2 : le service courant).
    static XmlElement XmlTrouverNoeudService(XmlElement parent, const std::string& nom, int64_t service);
};

} // namespace tvl
