// Serbian: the names the church year's grids print in a day's cell, short
// enough that each word stays whole in a printed cell. They are the
// names sr.js gives after the Serbian Church's calendar (Српски
// православни календар), the feast's own name where sr.js adds its
// popular one in parentheses, or the popular one where calendars print it
// alone (Божић, Ивањдан, Петровдан, Крстовдан), and "Пресвете" left out.
// No table of a grid's short forms was found published.
export const gridNames = {
  publicanAndPharisee: 'О митару и фарисеју',
  meatfareSunday: 'Месопусна недеља',
  cheesefareSunday: 'Беле покладе',
  cleanMonday: 'Чисти понедељак',
  lazarusSaturday: 'Лазарева субота',
  palmSunday: 'Цвети',
  holyFriday: 'Велики петак',
  thomasSunday: 'Томина недеља',
  midPentecost: 'Преполовљење',
  ascension: 'Спасовдан',
  pentecost: 'Тројице',
  allSaints: 'Свих светих',
  pascha: 'Васкрс',
  prodigalSon: 'О блудном сину',
  meatfareSaturday: 'Зимске задушнице',
  orthodoxySunday: 'Недеља православља',
  holyThursday: 'Велики четвртак',
  holySaturday: 'Велика субота',
  radonitsa: 'Радоница',
  departedMonday: 'Побусани понедељак',
  myrrhbearers: 'Мироносица',
  leaveTakingOfPascha: 'Оданије Васкрса',
  trinitySaturday: 'Летње задушнице',
  circumcision: 'Обрезање Господње',
  theophany: 'Богојављење',
  meeting: 'Сретење Господње',
  annunciation: 'Благовести',
  nativityOfTheForerunner: 'Ивањдан',
  peterAndPaul: 'Петровдан',
  transfiguration: 'Преображење',
  dormition: 'Велика Госпојина',
  beheading: 'Усековање главе Крститеља',
  nativityOfTheTheotokos: 'Мала Госпојина',
  exaltation: 'Крстовдан',
  protection: 'Покров Богородице',
  entry: 'Ваведење',
  nativity: 'Божић',
};
