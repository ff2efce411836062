// Greek: the names the church year's grids print in a day's cell, short
// enough that each word stays whole in a printed cell. They are the
// names el.js gives after the Church of Greece's Δίπτυχα, as its own
// short lists of the feasts give them ("του Κυρίου", "του Τιμίου
// Προδρόμου" left out where the feast is known without them). No table of
// a grid's short forms was found published; where a name stays too long
// the common abbreviation "Κυρ." (Κυριακή) stands.
export const gridNames = {
  publicanAndPharisee: 'Τελώνου και Φαρισαίου',
  meatfareSunday: 'Κυρ. της Απόκρεω',
  cheesefareSunday: 'Κυρ. της Τυρινής',
  cleanMonday: 'Καθαρά Δευτέρα',
  lazarusSaturday: 'Σάββατο του Λαζάρου',
  palmSunday: 'Κυρ. των Βαΐων',
  holyFriday: 'Μεγάλη Παρασκευή',
  thomasSunday: 'Κυρ. του Θωμά',
  midPentecost: 'Μεσοπεντηκοστή',
  ascension: 'Ανάληψις',
  pentecost: 'Πεντηκοστή',
  allSaints: 'Αγίων Πάντων',
  pascha: 'Πάσχα',
  prodigalSon: 'Κυρ. του Ασώτου',
  meatfareSaturday: 'Ψυχοσάββατο',
  orthodoxySunday: 'Κυρ. της Ορθοδοξίας',
  holyThursday: 'Μεγάλη Πέμπτη',
  holySaturday: 'Μέγα Σάββατο',
  radonitsa: 'Ραδονίτσα',
  departedMonday: 'Μνημόσυνο κεκοιμημένων',
  myrrhbearers: 'Των Μυροφόρων',
  leaveTakingOfPascha: 'Απόδοσις του Πάσχα',
  trinitySaturday: 'Ψυχοσάββατο',
  circumcision: 'Περιτομή',
  theophany: 'Θεοφάνεια',
  meeting: 'Υπαπαντή',
  annunciation: 'Ευαγγελισμός',
  nativityOfTheForerunner: 'Γενέσιον Προδρόμου',
  peterAndPaul: 'Πέτρου και Παύλου',
  transfiguration: 'Μεταμόρφωσις',
  dormition: 'Κοίμησις Θεοτόκου',
  beheading: 'Αποτομή Προδρόμου',
  nativityOfTheTheotokos: 'Γενέσιον Θεοτόκου',
  exaltation: 'Ύψωσις Σταυρού',
  protection: 'Αγία Σκέπη',
  entry: 'Εισόδια Θεοτόκου',
  nativity: 'Χριστούγεννα',
};
