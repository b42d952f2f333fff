<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About Kestova Payroll</source>
        <translation>Acerca de Kestova Payroll</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kestova Payroll for Linux&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kestova Payroll para Linux&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The payroll of one household employee for one year: each payment with its federal withholding, social security and Medicare, the net pay, and the year-to-date totals.</source>
        <translation>La nómina de un empleado doméstico durante un año: cada pago con su retención del impuesto federal, el Seguro Social y el Medicare, el pago neto y los totales acumulados del año.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Kestova Payroll developers. Free software under the MIT License: you may use, copy, change and pass it on, with no warranty of any kind.</source>
        <translation>Copyright © 2026 Los desarrolladores de Kestova Payroll. Software libre bajo la licencia MIT: puede usarlo, copiarlo, modificarlo y distribuirlo, sin garantía de ningún tipo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>Error opening file</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>No web browser could be started.</source>
        <translation>No se pudo iniciar ningún navegador web.</translation>
    </message>
    <message>
        <source>The address is %1
Help › Kestova Payroll Help (F1) needs no browser.</source>
        <translation>La dirección es %1
Ayuda › Ayuda de Kestova Payroll (F1) no necesita navegador.</translation>
    </message>
    <message>
        <source>It is not as long as a recovery copy is.</source>
        <translation>No tiene la longitud de una copia de recuperación.</translation>
    </message>
    <message>
        <source>It is not a recovery copy.</source>
        <translation>No es una copia de recuperación.</translation>
    </message>
    <message>
        <source>It was written by a later version of Kestova Payroll.</source>
        <translation>La escribió una versión posterior de Kestova Payroll.</translation>
    </message>
    <message>
        <source>Its contents changed after it was written.</source>
        <translation>Su contenido cambió después de escribirse.</translation>
    </message>
    <message>
        <source>Its count of payments is outside what an employee file holds.</source>
        <translation>Su número de pagos está fuera de lo que admite un archivo de empleado.</translation>
    </message>
    <message>
        <source>The employee&apos;s details it keeps after the payments cannot be read.</source>
        <translation>No se pueden leer los datos del empleado que guarda después de los pagos.</translation>
    </message>
    <message>
        <source>A recovery copy could not be read, so it has been set aside under a new name.</source>
        <translation>No se pudo leer una copia de recuperación, así que se ha apartado con otro nombre.</translation>
    </message>
    <message>
        <source>A recovery copy could not be read, and could not be set aside.</source>
        <translation>No se pudo leer una copia de recuperación, ni apartarla.</translation>
    </message>
    <message>
        <source>Recovery is unavailable: a crash would lose the changes made since the last save. Save your work to keep it safe.</source>
        <translation>La recuperación no está disponible: un cierre inesperado perdería los cambios hechos desde la última vez que guardó. Guarde su trabajo para protegerlo.</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>Error al leer el archivo</translation>
    </message>
    <message>
        <source>The employer details could not be saved: the settings file in your configuration folder cannot be written.</source>
        <translation>No se pudieron guardar los datos del empleador: no se puede escribir el archivo de ajustes de su carpeta de configuración.</translation>
    </message>
    <message>
        <source>There is no stored payment to make a pay stub for.</source>
        <translation>No hay ningún pago guardado para el cual hacer un talón de pago.</translation>
    </message>
    <message>
        <source>Error creating Save file</source>
        <translation>Error al crear el archivo guardado</translation>
    </message>
    <message>
        <source>Error opening Save file</source>
        <translation>Error al abrir el archivo guardado</translation>
    </message>
    <message>
        <source>Error writing Save file</source>
        <translation>Error al escribir el archivo guardado</translation>
    </message>
    <message>
        <source>Save over the bytes of the file that were ignored?</source>
        <translation>¿Guardar encima de los bytes del archivo que se pasaron por alto?</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Guardar de todos modos</translation>
    </message>
    <message>
        <source>The employee file looks blank</source>
        <translation>El archivo del empleado parece estar en blanco</translation>
    </message>
    <message>
        <source>Some of the employee file was ignored</source>
        <translation>Se pasó por alto parte del archivo del empleado</translation>
    </message>
    <message>
        <source>The pay period&apos;s first day must be a date, as 2026-01-03 or 1/3/2026.</source>
        <translation>El primer día del período de pago debe ser una fecha, como 2026-01-03 o 1/3/2026.</translation>
    </message>
    <message>
        <source>The pay period&apos;s last day must be a date, as 2026-01-09 or 1/9/2026.</source>
        <translation>El último día del período de pago debe ser una fecha, como 2026-01-09 o 1/9/2026.</translation>
    </message>
    <message>
        <source>The pay period&apos;s last day comes before its first day.</source>
        <translation>El último día del período de pago es anterior a su primer día.</translation>
    </message>
    <message>
        <source>The hourly rate must be an amount, as 20.00.</source>
        <translation>La tarifa por hora debe ser un importe, como 20.00.</translation>
    </message>
    <message>
        <source>The hours worked must be the hours of each workweek, 0 to 168, separated by commas, as in 45, 38.5.</source>
        <translation>Las horas trabajadas deben ser las horas de cada semana laboral, de 0 a 168, separadas por comas, como en 45, 38.5.</translation>
    </message>
    <message>
        <source>The pay period holds one workweek (starting on %1): type its hours as one number.</source>
        <translation>El período de pago abarca una semana laboral (que empieza el %1): escriba sus horas como un solo número.</translation>
    </message>
    <message>
        <source>The pay period holds %1 workweeks (each starting on %2): type the hours of each, separated by commas, as in 45, 38.5.</source>
        <translation>El período de pago abarca %1 semanas laborales (cada una empieza el %2): escriba las horas de cada una, separadas por comas, como en 45, 38.5.</translation>
    </message>
    <message>
        <source>The reimbursement must be an amount, as 35.50.</source>
        <translation>El reembolso debe ser un importe, como 35.50.</translation>
    </message>
    <message>
        <source>It could not be set aside either, so no settings are read or kept until the program is started again.</source>
        <translation>Tampoco se pudo apartar, así que no se leen ni se guardan ajustes hasta que el programa se inicie de nuevo.</translation>
    </message>
    <message>
        <source>It was set aside as %1, where you can look at what it held.</source>
        <translation>Se apartó como %1, donde puede ver lo que contenía.</translation>
    </message>
    <message>
        <source>The settings file could not be used, so the program starts with fresh settings.</source>
        <translation>No se pudo usar el archivo de ajustes, así que el programa empieza con ajustes nuevos.</translation>
    </message>
    <message>
        <source>The choice of two stubs to a page could not be remembered: the settings file cannot be written. These stubs follow it all the same.</source>
        <translation>No se pudo recordar la opción de dos talones por página: no se puede escribir el archivo de configuración. Estos talones la siguen de todos modos.</translation>
    </message>
    <message>
        <source>The payment cannot be stored</source>
        <translation>El pago no se puede guardar</translation>
    </message>
    <message>
        <source>This employee file already holds %1 payments, the most one file can hold.</source>
        <translation>Este archivo del empleado ya guarda %1 pagos, el máximo que puede guardar un archivo.</translation>
    </message>
</context>
<context>
    <name>ChangedFile</name>
    <message>
        <source>File Changed</source>
        <translation>Archivo cambiado</translation>
    </message>
    <message>
        <source>Save As... keeps both: this window&apos;s work goes to a new file. Overwrite replaces what the other program saved.</source>
        <translation>Guardar como... conserva ambos: el trabajo de esta ventana va a un archivo nuevo. Sobrescribir reemplaza lo que guardó el otro programa.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>%1 was changed by another program since you opened it</source>
        <translation>Otro programa cambió %1 después de que usted lo abriera</translation>
    </message>
    <message>
        <source>%1 is already open in another Kestova Payroll window</source>
        <translation>%1 ya está abierto en otra ventana de Kestova Payroll</translation>
    </message>
    <message>
        <source>It opens here read-only: Save asks for a new file, so that the other window&apos;s work is not replaced.</source>
        <translation>Aquí se abre solo para lectura: Guardar pide un archivo nuevo, para no reemplazar el trabajo de la otra ventana.</translation>
    </message>
    <message>
        <source>This window opened or last saved it on %1; it was changed on %2.</source>
        <translation>Esta ventana lo abrió o lo guardó por última vez el %1; se cambió el %2.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2 de %1</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%2 de %1 de %3</translation>
    </message>
    <message>
        <source>month %1, day %2 of %3 (not a calendar date)</source>
        <translation>mes %1, día %2 de %3 (no es una fecha del calendario)</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4</source>
        <translation>%1, %3 de %2 de %4</translation>
    </message>
</context>
<context>
    <name>DeletePayment</name>
    <message>
        <source>Delete Payment</source>
        <translation>Eliminar pago</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the payment of %1?</source>
        <translation>¿Eliminar el pago del %1?</translation>
    </message>
    <message>
        <source>The year-to-date totals leave it out from then on. Edit › Undo (Ctrl+Z) brings it back.</source>
        <translation>Desde entonces los totales acumulados del año no lo incluyen. Edición › Deshacer (Ctrl+Z) lo recupera.</translation>
    </message>
</context>
<context>
    <name>EmployeeInfo</name>
    <message>
        <source>Employee</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Employee setup</source>
        <translation>Datos del empleado</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Employee name</source>
        <translation>Nombre del empleado</translation>
    </message>
    <message>
        <source>Payroll year:</source>
        <translation>Año de la nómina:</translation>
    </message>
    <message>
        <source>Payroll year</source>
        <translation>Año de la nómina</translation>
    </message>
    <message>
        <source>Federal withholding (%):</source>
        <translation>Retención federal (%):</translation>
    </message>
    <message>
        <source>Federal withholding rate, percent</source>
        <translation>Tasa de retención federal, porcentaje</translation>
    </message>
    <message>
        <source>Social security, employer (%):</source>
        <translation>Seguro Social, empleador (%):</translation>
    </message>
    <message>
        <source>Social security rate, employer share, percent</source>
        <translation>Tasa del Seguro Social, parte del empleador, porcentaje</translation>
    </message>
    <message>
        <source>Social security, employee (%):</source>
        <translation>Seguro Social, empleado (%):</translation>
    </message>
    <message>
        <source>Social security rate, employee share, percent</source>
        <translation>Tasa del Seguro Social, parte del empleado, porcentaje</translation>
    </message>
    <message>
        <source>Social security wage base:</source>
        <translation>Base salarial del Seguro Social:</translation>
    </message>
    <message>
        <source>Social security wage base limit</source>
        <translation>Límite de la base salarial del Seguro Social</translation>
    </message>
    <message>
        <source>Medicare, employer (%):</source>
        <translation>Medicare, empleador (%):</translation>
    </message>
    <message>
        <source>Medicare rate, employer share, percent</source>
        <translation>Tasa del Medicare, parte del empleador, porcentaje</translation>
    </message>
    <message>
        <source>Medicare, employee (%):</source>
        <translation>Medicare, empleado (%):</translation>
    </message>
    <message>
        <source>Medicare rate, employee share, percent</source>
        <translation>Tasa del Medicare, parte del empleado, porcentaje</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Acumulado del año</translation>
    </message>
    <message>
        <source>Total gross pay:</source>
        <translation>Salario bruto total:</translation>
    </message>
    <message>
        <source>Year to date gross pay</source>
        <translation>Salario bruto acumulado del año</translation>
    </message>
    <message>
        <source>Federal tax withheld:</source>
        <translation>Impuesto federal retenido:</translation>
    </message>
    <message>
        <source>Year to date federal tax withheld</source>
        <translation>Impuesto federal retenido acumulado del año</translation>
    </message>
    <message>
        <source>Social security (both shares):</source>
        <translation>Seguro Social (ambas partes):</translation>
    </message>
    <message>
        <source>Year to date social security, both shares</source>
        <translation>Seguro Social acumulado del año, ambas partes</translation>
    </message>
    <message>
        <source>Wage base remaining:</source>
        <translation>Base salarial restante:</translation>
    </message>
    <message>
        <source>Social security wage base remaining</source>
        <translation>Base salarial del Seguro Social restante</translation>
    </message>
    <message>
        <source>Medicare (both shares):</source>
        <translation>Medicare (ambas partes):</translation>
    </message>
    <message>
        <source>Year to date Medicare, both shares</source>
        <translation>Medicare acumulado del año, ambas partes</translation>
    </message>
    <message>
        <source>Net pay to employee:</source>
        <translation>Pago neto al empleado:</translation>
    </message>
    <message>
        <source>Year to date net pay to employee</source>
        <translation>Pago neto al empleado acumulado del año</translation>
    </message>
    <message>
        <source>Other dates</source>
        <translation>Otras fechas</translation>
    </message>
    <message>
        <source>Federal withholding:</source>
        <translation>Retención federal:</translation>
    </message>
    <message>
        <source>Federal withholding method</source>
        <translation>Método de retención federal</translation>
    </message>
</context>
<context>
    <name>EmployeeSetup</name>
    <message>
        <source>Step 3 credits</source>
        <translation>Paso 3, créditos</translation>
    </message>
    <message>
        <source>Step 4(a) other income</source>
        <translation>Paso 4(a), otros ingresos</translation>
    </message>
    <message>
        <source>Step 4(b) deductions</source>
        <translation>Paso 4(b), deducciones</translation>
    </message>
    <message>
        <source>Step 4(c) extra withholding</source>
        <translation>Paso 4(c), retención extra</translation>
    </message>
    <message>
        <source>Extra withholding</source>
        <translation>Retención adicional</translation>
    </message>
    <message>
        <source>Federal withholding</source>
        <translation>Retención federal</translation>
    </message>
    <message>
        <source>Social security, employer</source>
        <translation>Seguro Social, parte del empleador</translation>
    </message>
    <message>
        <source>Social security, employee</source>
        <translation>Seguro Social, parte del empleado</translation>
    </message>
    <message>
        <source>Medicare, employer</source>
        <translation>Medicare, parte del empleador</translation>
    </message>
    <message>
        <source>Medicare, employee</source>
        <translation>Medicare, parte del empleado</translation>
    </message>
    <message>
        <source>Allowances</source>
        <translation>Descuentos</translation>
    </message>
</context>
<context>
    <name>EmployerDetails</name>
    <message>
        <source>Employer Details</source>
        <translation>Datos del empleador</translation>
    </message>
    <message>
        <source>Printed on every pay stub. Kept for you on this computer, not in the employee file.</source>
        <translation>Se imprimen en cada talón de pago. Se guardan para usted en este equipo, no en el archivo del empleado.</translation>
    </message>
    <message>
        <source>Employer &amp;name:</source>
        <translation>&amp;Nombre del empleador:</translation>
    </message>
    <message>
        <source>Employer name</source>
        <translation>Nombre del empleador</translation>
    </message>
    <message>
        <source>as it should head each pay stub</source>
        <translation>como debe encabezar cada talón de pago</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>Employer address, first line</source>
        <translation>Dirección del empleador, primera línea</translation>
    </message>
    <message>
        <source>street and number</source>
        <translation>calle y número</translation>
    </message>
    <message>
        <source>Employer address, second line</source>
        <translation>Dirección del empleador, segunda línea</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Employer address, third line</source>
        <translation>Dirección del empleador, tercera línea</translation>
    </message>
    <message>
        <source>city, state and ZIP code</source>
        <translation>ciudad, estado y código postal (ZIP)</translation>
    </message>
    <message>
        <source>&amp;Phone:</source>
        <translation>&amp;Teléfono:</translation>
    </message>
    <message>
        <source>Employer phone number</source>
        <translation>Número de teléfono del empleador</translation>
    </message>
    <message>
        <source>optional, e.g. (555) 010-2030</source>
        <translation>opcional, p. ej. (555) 010-2030</translation>
    </message>
    <message>
        <source>Employee&apos;s SSN, last &amp;four digits:</source>
        <translation>SSN del empleado, últimos &amp;cuatro dígitos:</translation>
    </message>
    <message>
        <source>Last four digits of the employee&apos;s social security number, optional</source>
        <translation>Últimos cuatro dígitos del número de Seguro Social del empleado, opcional</translation>
    </message>
    <message>
        <source>optional, e.g. 1234</source>
        <translation>opcional, p. ej. 1234</translation>
    </message>
    <message>
        <source>Never type the whole social security number: only its last four digits are printed.</source>
        <translation>Nunca escriba el número de Seguro Social completo: solo se imprimen sus últimos cuatro dígitos.</translation>
    </message>
    <message>
        <source>Household wages of $1,000 or more were paid in a calendar &amp;quarter last year:</source>
        <translation>El año pasado se &amp;pagaron salarios domésticos de $1,000 o más en un trimestre natural:</translation>
    </message>
    <message>
        <source>Household wages of $1,000 or more were paid in a calendar quarter last year</source>
        <translation>El año pasado se pagaron salarios domésticos de $1,000 o más en un trimestre natural</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>No se sabe</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>FUTA tax is owed when a calendar quarter of this year or the last had $1,000 or more of cash wages.</source>
        <translation>Se adeuda el impuesto FUTA cuando un trimestre natural de este año o del anterior tuvo $1,000 o más de salarios en efectivo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The answer is kept for each payroll year: set up or open an employee with a four-digit payroll year to give it.</source>
        <translation>La respuesta se guarda para cada año de nómina: registre o abra un empleado con un año de nómina de cuatro cifras para darla.</translation>
    </message>
    <message>
        <source>For the payroll year %1: a calendar quarter of %2. FUTA tax is owed when a quarter of either year had $1,000 or more of cash wages.</source>
        <translation>Para el año de nómina %1: un trimestre natural de %2. Se adeuda el impuesto FUTA cuando un trimestre de cualquiera de los dos años tuvo $1,000 o más de salarios en efectivo.</translation>
    </message>
    <message>
        <source>Employer name must be given, on one line of at most 100 characters.</source>
        <translation>Debe escribir el nombre del empleador, en una línea de 100 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Each address line must be one line of at most 100 characters.</source>
        <translation>Cada línea de la dirección debe ser una sola línea de 100 caracteres como máximo.</translation>
    </message>
    <message>
        <source>The digits are kept for each employee by name: set up or open a named employee to give theirs.</source>
        <translation>Los dígitos se guardan para cada empleado por su nombre: registre o abra un empleado con nombre para dar los suyos.</translation>
    </message>
    <message>
        <source>The digits are those of %1 only. Never type the whole social security number: only its last four digits are printed.</source>
        <translation>Los dígitos son solo los de %1. Nunca escriba el número de Seguro Social completo: solo se imprimen sus últimos cuatro dígitos.</translation>
    </message>
    <message>
        <source>The employee file holds the whole social security number of %1 (Employee › Edit Employee…): its last four digits are printed.</source>
        <translation>El archivo del empleado guarda el número completo del Seguro Social de %1 (Empleado › Editar empleado…): se imprimen sus últimos cuatro dígitos.</translation>
    </message>
    <message>
        <source>The household %1 gives this answer for the payroll year %2: change it in the household&apos;s window (File &gt; Open Household...).</source>
        <translation>El hogar %1 da esta respuesta para el año de nómina %2: cámbiela en la ventana del hogar (Archivo &gt; Abrir hogar...).</translation>
    </message>
    <message>
        <source>These are the employer&apos;s details of the household %1, which lists this employee&apos;s file. Change them in the household&apos;s window (File &gt; Open Household...).</source>
        <translation>Son los datos del empleador del hogar %1, que incluye el archivo de este empleado. Cámbielos en la ventana del hogar (Archivo &gt; Abrir hogar...).</translation>
    </message>
    <message>
        <source>Social security number, last four digits must be four digits such as 1234, or nothing. Never type the whole number.</source>
        <translation>Los últimos cuatro dígitos del número de Seguro Social deben ser cuatro dígitos, como 1234, o nada. Nunca escriba el número completo.</translation>
    </message>
    <message>
        <source>Phone must be a number such as (555) 010-2030 or +1 555 010 2030, or nothing.</source>
        <translation>El teléfono debe ser un número como (555) 010-2030 o +1 555 010 2030, o nada.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Saved %1 in %2</source>
        <translation>Se guardó %1 en %2</translation>
    </message>
    <message>
        <source>The %1 could not be saved as “%2”: %3. Any file of that name is unchanged.</source>
        <translation>No se pudo guardar %1 como “%2”: %3. Cualquier archivo con ese nombre queda sin cambios.</translation>
    </message>
    <message>
        <source>The %1 could not be laid out as a PDF.</source>
        <translation>No se pudo componer %1 como PDF.</translation>
    </message>
    <message>
        <source>The %1 could not be printed: the printer reported an error.</source>
        <translation>No se pudo imprimir %1: la impresora informó de un error.</translation>
    </message>
    <message>
        <source>The %1 could not be printed: printing is not available. %2</source>
        <translation>No se pudo imprimir %1: la impresión no está disponible. %2</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>los pagos</translation>
    </message>
    <message>
        <source>pay stubs</source>
        <translation>los talones de pago</translation>
    </message>
    <message>
        <source>pay stub</source>
        <translation>el talón de pago</translation>
    </message>
    <message>
        <source>Save it as a PDF instead.</source>
        <translation>Guárdelo como PDF en su lugar.</translation>
    </message>
    <message>
        <source>year-end summary</source>
        <translation>el resumen de fin de año</translation>
    </message>
    <message>
        <source>Export it as a PDF instead.</source>
        <translation>Expórtelo como PDF en su lugar.</translation>
    </message>
    <message>
        <source>household year-end summary</source>
        <translation>el resumen de fin de año del hogar</translation>
    </message>
    <message>
        <source>Forms W-2</source>
        <translation>los Form W-2</translation>
    </message>
</context>
<context>
    <name>ExportName</name>
    <message>
        <source>Employee</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>pagos</translation>
    </message>
    <message>
        <source>pay stubs</source>
        <translation>talones de pago</translation>
    </message>
    <message>
        <source>payment %1</source>
        <translation>pago %1</translation>
    </message>
    <message>
        <source>pay stub</source>
        <translation>talón de pago</translation>
    </message>
    <message>
        <source>year-end</source>
        <translation>fin de año</translation>
    </message>
</context>
<context>
    <name>FieldChecks</name>
    <message>
        <source>Gross pay must be an amount such as 1200 or 1,200.00.</source>
        <translation>El salario bruto debe ser una cantidad como 1200 o 1,200.00.</translation>
    </message>
    <message>
        <source>Social security wage base must be whole dollars such as 176100 or 176,100.</source>
        <translation>La base salarial del Seguro Social debe ser en dólares enteros, como 176100 o 176,100.</translation>
    </message>
    <message>
        <source>%1 must be a percentage from 0 to 100, such as 6.2 or 6.2%.</source>
        <translation>%1: debe ser un porcentaje de 0 a 100, como 6.2 o 6.2%.</translation>
    </message>
    <message>
        <source>%1 must be an amount such as 500 or 1,500.00, or nothing.</source>
        <translation>%1: debe ser una cantidad como 500 o 1,500.00, o nada.</translation>
    </message>
    <message>
        <source>%1 must be a whole number such as 2, or nothing.</source>
        <translation>%1: debe ser un número entero como 2, o nada.</translation>
    </message>
    <message>
        <source>Social security number must be nine digits such as 123-45-6789, or nothing.</source>
        <translation>El número de Seguro Social debe tener nueve dígitos, como 123-45-6789, o nada.</translation>
    </message>
    <message>
        <source>Federal withholding of %1 %: did you mean %2 %?</source>
        <translation>Retención federal del %1 %: ¿quiso decir %2 %?</translation>
    </message>
    <message>
        <source>%1 of %2 %: did you mean %3 %?</source>
        <translation>%1 del %2 %: ¿quiso decir %3 %?</translation>
    </message>
    <message>
        <source>Month must be a number from 1 to 12.</source>
        <translation>El mes debe ser un número del 1 al 12.</translation>
    </message>
    <message>
        <source>Day must be a number from 1 to %1.</source>
        <translation>El día debe ser un número del 1 al %1.</translation>
    </message>
    <message>
        <source>Day must be a number from 1 to %1 for %2.</source>
        <translation>El día debe ser un número del 1 al %1 para %2.</translation>
    </message>
    <message>
        <source>Day must be a number from 1 to %1 for %2 %3.</source>
        <translation>El día debe ser un número del 1 al %1 para %2 de %3.</translation>
    </message>
    <message>
        <source>Payroll year must be four digits, such as 2025.</source>
        <translation>El año de la nómina debe tener cuatro dígitos, como 2025.</translation>
    </message>
    <message>
        <source>Name must not be empty.</source>
        <translation>El nombre no puede quedar vacío.</translation>
    </message>
</context>
<context>
    <name>FileAlerts</name>
    <message>
        <source>There is no file of that name.</source>
        <translation>No hay ningún archivo con ese nombre.</translation>
    </message>
    <message>
        <source>there is no file of that name</source>
        <translation>no hay ningún archivo con ese nombre</translation>
    </message>
    <message>
        <source>The folder it was to go in does not exist.</source>
        <translation>La carpeta donde debía ir no existe.</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>The folder it is in does not exist.</source>
        <translation>La carpeta donde está no existe.</translation>
    </message>
    <message>
        <source>You do not have permission to read this file.</source>
        <translation>No tiene permiso para leer este archivo.</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>no tiene permiso para leerlo</translation>
    </message>
    <message>
        <source>You do not have permission to save here, or the disk is read-only.</source>
        <translation>No tiene permiso para guardar aquí, o el disco es de solo lectura.</translation>
    </message>
    <message>
        <source>you may not write there</source>
        <translation>no tiene permiso para escribir ahí</translation>
    </message>
    <message>
        <source>That is a folder or a device, not a file.</source>
        <translation>Eso es una carpeta o un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>that is a folder or a device, not a file</source>
        <translation>eso es una carpeta o un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>The file is read-only. Use Save As to save the employee under another name or in another folder.</source>
        <translation>El archivo es de solo lectura. Use Guardar como para guardar el empleado con otro nombre o en otra carpeta.</translation>
    </message>
    <message>
        <source>that file is read-only</source>
        <translation>ese archivo es de solo lectura</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>The name is not one the system accepts.</source>
        <translation>El sistema no acepta ese nombre.</translation>
    </message>
    <message>
        <source>the name is not a file name</source>
        <translation>el nombre no es un nombre de archivo</translation>
    </message>
    <message>
        <source>The disk could not be read.</source>
        <translation>No se pudo leer el disco.</translation>
    </message>
    <message>
        <source>the disk could not be read</source>
        <translation>no se pudo leer el disco</translation>
    </message>
    <message>
        <source>The disk could not be written.</source>
        <translation>No se pudo escribir en el disco.</translation>
    </message>
    <message>
        <source>that is a folder, not a file</source>
        <translation>eso es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>That is a folder, not a file.</source>
        <translation>Eso es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>that is a device, not a file</source>
        <translation>eso es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>That is a device, not a file.</source>
        <translation>Eso es un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>that is a named pipe, not a file</source>
        <translation>eso es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>That is a named pipe, not a file.</source>
        <translation>Eso es una tubería con nombre, no un archivo.</translation>
    </message>
    <message>
        <source>that is a socket, not a file</source>
        <translation>eso es un socket, no un archivo</translation>
    </message>
    <message>
        <source>That is a socket, not a file.</source>
        <translation>Eso es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>that is a link to a file that does not exist</source>
        <translation>eso es un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <source>That is a link to a file that does not exist.</source>
        <translation>Eso es un enlace a un archivo que no existe.</translation>
    </message>
    <message>
        <source>that is a link that leads round in a loop, not to a file</source>
        <translation>eso es un enlace que da vueltas en un bucle, no lleva a un archivo</translation>
    </message>
    <message>
        <source>That is a link that leads round in a loop, not to a file.</source>
        <translation>Eso es un enlace que da vueltas en un bucle, no lleva a un archivo.</translation>
    </message>
    <message>
        <source>that cannot be looked at, so it is not a file to write</source>
        <translation>eso no se puede examinar, así que no es un archivo donde escribir</translation>
    </message>
    <message>
        <source>That cannot be looked at, so it is not a file to write.</source>
        <translation>Eso no se puede examinar, así que no es un archivo donde escribir.</translation>
    </message>
    <message>
        <source>no new file can be made in its folder</source>
        <translation>no se puede crear un archivo nuevo en su carpeta</translation>
    </message>
    <message>
        <source>the new file could not be opened for writing</source>
        <translation>no se pudo abrir el archivo nuevo para escribir</translation>
    </message>
    <message>
        <source>writing it failed</source>
        <translation>falló la escritura</translation>
    </message>
    <message>
        <source>the new file could not take the place of the old one</source>
        <translation>el archivo nuevo no pudo ocupar el lugar del antiguo</translation>
    </message>
    <message>
        <source>that is not a file</source>
        <translation>eso no es un archivo</translation>
    </message>
    <message>
        <source>that is an employee file&apos;s name, and an export never replaces an employee file</source>
        <translation>ese es el nombre de un archivo de empleado, y una exportación nunca reemplaza un archivo de empleado</translation>
    </message>
    <message>
        <source>that is an employee file, and an export never replaces one</source>
        <translation>eso es un archivo de empleado, y una exportación nunca reemplaza uno</translation>
    </message>
    <message>
        <source>It is %1 byte long; an employee file is %2 bytes.</source>
        <translation>Tiene %1 byte; un archivo de empleado tiene %2 bytes.</translation>
    </message>
    <message>
        <source>It is %1 bytes long; an employee file is %2 bytes.</source>
        <translation>Tiene %1 bytes; un archivo de empleado tiene %2 bytes.</translation>
    </message>
    <message>
        <source>It says it holds %1 payments; an employee file holds 0 to %2.</source>
        <translation>Dice que contiene %1 pagos; un archivo de empleado contiene de 0 a %2.</translation>
    </message>
    <message>
        <source>Every one of its %1 bytes is zero.</source>
        <translation>Cada uno de sus %1 bytes es cero.</translation>
    </message>
    <message>
        <source>%1 is not a Kestova Payroll employee file</source>
        <translation>%1 no es un archivo de empleado de Kestova Payroll</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>It looks blank: it has no name, no payroll year and no rates. Choose Employee &gt; Edit Employee… to fill them in.</source>
        <translation>Parece estar en blanco: no tiene nombre, ni año de nómina, ni tasas. Elija Empleado &gt; Editar empleado… para rellenarlos.</translation>
    </message>
    <message>
        <source>Another Kestova Payroll window has this file open.</source>
        <translation>Otra ventana de Kestova Payroll tiene este archivo abierto.</translation>
    </message>
    <message>
        <source>another Kestova Payroll window has it open</source>
        <translation>otra ventana de Kestova Payroll lo tiene abierto</translation>
    </message>
    <message>
        <source>Another Kestova Payroll window has this file open. Save it there, or choose another name here.</source>
        <translation>Otra ventana de Kestova Payroll tiene este archivo abierto. Guárdelo allí o elija otro nombre aquí.</translation>
    </message>
    <message>
        <source>they do not begin with its header</source>
        <translation>no empiezan con su encabezado</translation>
    </message>
    <message>
        <source>its stated length does not match</source>
        <translation>su longitud declarada no coincide</translation>
    </message>
    <message>
        <source>its checksum does not match</source>
        <translation>su suma de comprobación no coincide</translation>
    </message>
    <message>
        <source>it was written for other payroll records than the ones before it</source>
        <translation>se escribió para otros registros de pago que los que la preceden</translation>
    </message>
    <message>
        <source>it holds fields this program cannot use</source>
        <translation>contiene campos que este programa no puede usar</translation>
    </message>
    <message>
        <source>The 1 byte after the first %2 is not a valid extension (%3), so it was ignored.</source>
        <translation>El byte que sigue a los primeros %2 no es una extensión válida (%3), así que se pasó por alto.</translation>
    </message>
    <message>
        <source>The %1 bytes after the first %2 are not a valid extension (%3), so they were ignored.</source>
        <translation>Los %1 bytes que siguen a los primeros %2 no son una extensión válida (%3), así que se pasaron por alto.</translation>
    </message>
    <message>
        <source>When the file was opened, the bytes after its first 29,564 were not a valid extension, so they were ignored.</source>
        <translation>Cuando se abrió el archivo, los bytes que siguen a sus primeros 29,564 no eran una extensión válida, así que se pasaron por alto.</translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>Employee files (*.empy)</source>
        <translation>Archivos de empleado (*.empy)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Household files (*.kphousehold)</source>
        <translation>Archivos del hogar (*.kphousehold)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>GrossFromNet</name>
    <message>
        <source>Gross from Net</source>
        <translation>Bruto a partir del neto</translation>
    </message>
    <message>
        <source>Type the take-home pay agreed on. The gross pay is set to the smallest amount whose net pay, after the withholding of this payment, is at least that much, and the payment is calculated.</source>
        <translation>Escriba el pago neto acordado. El salario bruto será la menor cantidad cuyo pago neto, después de las retenciones de este pago, llegue al menos a esa cantidad, y se calculará el pago.</translation>
    </message>
    <message>
        <source>&amp;Take-home pay:</source>
        <translation>&amp;Pago neto:</translation>
    </message>
    <message>
        <source>Take-home pay wanted</source>
        <translation>Pago neto deseado</translation>
    </message>
    <message>
        <source>e.g. 1,000.00</source>
        <translation>p. ej. 1,000.00</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Take-home pay must be an amount above zero such as 1000 or 1,000.00.</source>
        <translation>El pago neto debe ser una cantidad mayor que cero, como 1000 o 1,000.00.</translation>
    </message>
    <message>
        <source>No gross pay gives a take-home pay of %1: the federal, social security and Medicare rates withheld add up to 100 % or more. Check the rates with Employee › Edit Employee…</source>
        <translation>Ningún salario bruto da un pago neto de %1: las tasas retenidas federal, del Seguro Social y del Medicare suman 100 % o más. Revise las tasas con Empleado › Editar empleado…</translation>
    </message>
    <message>
        <source>No gross pay up to %1 gives a take-home pay of %2.</source>
        <translation>Ningún salario bruto de hasta %1 da un pago neto de %2.</translation>
    </message>
    <message>
        <source>%1: change the federal withholding method with Employee › Edit Employee…</source>
        <translation>%1: cambie el método de retención federal con Empleado › Editar empleado…</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Kestova Payroll Help</source>
        <translation>Ayuda de Kestova Payroll</translation>
    </message>
</context>
<context>
    <name>Household</name>
    <message>
        <source>Household</source>
        <translation>Hogar</translation>
    </message>
    <message>
        <source>Employer &amp;name:</source>
        <translation>&amp;Nombre del empleador:</translation>
    </message>
    <message>
        <source>Employer name</source>
        <translation>Nombre del empleador</translation>
    </message>
    <message>
        <source>Employer &amp;identification number:</source>
        <translation>Número de &amp;identificación del empleador:</translation>
    </message>
    <message>
        <source>Employer identification number</source>
        <translation>Número de identificación del empleador</translation>
    </message>
    <message>
        <source>S&amp;tate:</source>
        <translation>Es&amp;tado:</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>State &amp;unemployment account number:</source>
        <translation>Número de &amp;cuenta de desempleo estatal:</translation>
    </message>
    <message>
        <source>State unemployment account number</source>
        <translation>Número de cuenta de desempleo estatal</translation>
    </message>
    <message>
        <source>&amp;Business Services Online user ID:</source>
        <translation>ID de &amp;usuario de Business Services Online:</translation>
    </message>
    <message>
        <source>Business Services Online user ID</source>
        <translation>ID de usuario de Business Services Online</translation>
    </message>
    <message>
        <source>State unemployment &amp;rate (%):</source>
        <translation>Tasa de &amp;desempleo estatal (%):</translation>
    </message>
    <message>
        <source>State unemployment rate in percent</source>
        <translation>Tasa de desempleo estatal en porcentaje</translation>
    </message>
    <message>
        <source>State taxable &amp;wage base:</source>
        <translation>Base salarial im&amp;ponible estatal:</translation>
    </message>
    <message>
        <source>State taxable wage base</source>
        <translation>Base salarial imponible estatal</translation>
    </message>
    <message>
        <source>&amp;FUTA test met last year:</source>
        <translation>Prueba de &amp;FUTA cumplida el año pasado:</translation>
    </message>
    <message>
        <source>FUTA test met last year</source>
        <translation>Prueba de FUTA cumplida el año pasado</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>No se sabe</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Employees of the year</source>
        <translation>Empleados del año</translation>
    </message>
    <message>
        <source>&amp;Add Employee File…</source>
        <translation>Agr&amp;egar archivo de empleado…</translation>
    </message>
    <message>
        <source>Re&amp;move From Household</source>
        <translation>&amp;Quitar del hogar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Year-End Summary…</source>
        <translation>&amp;Resumen de fin de año…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Cash wages</source>
        <translation>Salarios en efectivo</translation>
    </message>
    <message>
        <source>Federal income tax withheld</source>
        <translation>Impuesto federal sobre los ingresos retenido</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Left out of every figure: %1</source>
        <translation>Excluido de todas las cifras: %1</translation>
    </message>
    <message>
        <source>%1 in %2     Payroll year: %3</source>
        <translation>%1 en %2     Año de nómina: %3</translation>
    </message>
    <message>
        <source>%1 employee file is missing: left out of every figure, and every form says so.</source>
        <translation>Falta %1 archivo de empleado: queda excluido de todas las cifras, y todos los formularios lo indican.</translation>
    </message>
    <message>
        <source>%1 employee files are missing: left out of every figure, and every form says so.</source>
        <translation>Faltan %1 archivos de empleado: quedan excluidos de todas las cifras, y todos los formularios lo indican.</translation>
    </message>
    <message>
        <source>Employer name must be one line of at most 100 characters.</source>
        <translation>El nombre del empleador debe ser una línea de 100 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Employer identification number must be two digits, a hyphen and seven digits, such as 12-3456789, or nothing.</source>
        <translation>El número de identificación del empleador debe tener dos dígitos, un guion y siete dígitos, como 12-3456789, o nada.</translation>
    </message>
    <message>
        <source>State must be its two letters, such as NY, or nothing.</source>
        <translation>El estado debe ser sus dos letras, como NY, o nada.</translation>
    </message>
    <message>
        <source>State unemployment account number must be one line of at most 40 characters.</source>
        <translation>El número de cuenta de desempleo estatal debe ser una línea de 40 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Business Services Online user ID must be at most eight letters and digits, or nothing.</source>
        <translation>El ID de usuario de Business Services Online debe tener como máximo ocho letras y dígitos, o nada.</translation>
    </message>
    <message>
        <source>State unemployment rate must be a percentage from 0 to 100 with at most four decimals, such as 3.4.</source>
        <translation>La tasa de desempleo estatal debe ser un porcentaje de 0 a 100 con cuatro decimales como máximo, como 3.4.</translation>
    </message>
    <message>
        <source>State taxable wage base must be an amount such as 12000.00.</source>
        <translation>La base salarial imponible estatal debe ser un importe como 12000.00.</translation>
    </message>
    <message>
        <source>The household could not be saved</source>
        <translation>No se pudo guardar el hogar</translation>
    </message>
    <message>
        <source>Add Employee File</source>
        <translation>Agregar archivo de empleado</translation>
    </message>
    <message>
        <source>Choose an employee in the list to remove from the household.</source>
        <translation>Elija un empleado de la lista para quitarlo del hogar.</translation>
    </message>
    <message>
        <source>Choose an employee in the list to open.</source>
        <translation>Elija un empleado de la lista para abrirlo.</translation>
    </message>
    <message>
        <source>The employee file %1 cannot be opened: %2.</source>
        <translation>No se puede abrir el archivo de empleado %1: %2.</translation>
    </message>
    <message>
        <source>Error opening household file</source>
        <translation>Error al abrir el archivo del hogar</translation>
    </message>
    <message>
        <source>Household: %1</source>
        <translation>Hogar: %1</translation>
    </message>
    <message>
        <source>Open Household</source>
        <translation>Abrir hogar</translation>
    </message>
    <message>
        <source>Street:</source>
        <translation>Calle:</translation>
    </message>
    <message>
        <source>Employer&apos;s street address</source>
        <translation>Calle y número del empleador</translation>
    </message>
    <message>
        <source>Second address line:</source>
        <translation>Segunda línea de la dirección:</translation>
    </message>
    <message>
        <source>Employer&apos;s second address line</source>
        <translation>Segunda línea de la dirección del empleador</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Employer&apos;s city</source>
        <translation>Ciudad del empleador</translation>
    </message>
    <message>
        <source>State of the address:</source>
        <translation>Estado de la dirección:</translation>
    </message>
    <message>
        <source>State of the employer&apos;s address</source>
        <translation>Estado de la dirección del empleador</translation>
    </message>
    <message>
        <source>ZIP code:</source>
        <translation>Código postal:</translation>
    </message>
    <message>
        <source>Employer&apos;s ZIP code</source>
        <translation>Código postal del empleador</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Employer&apos;s phone</source>
        <translation>Teléfono del empleador</translation>
    </message>
    <message>
        <source>Each address line must be one line of at most 100 characters.</source>
        <translation>Cada línea de la dirección debe ser una sola línea de 100 caracteres como máximo.</translation>
    </message>
    <message>
        <source>ZIP code must be five digits, or five, a hyphen and four, or nothing.</source>
        <translation>El código postal debe tener cinco dígitos, o cinco, un guion y cuatro, o quedar vacío.</translation>
    </message>
    <message>
        <source>Phone must be one line of at most 30 characters.</source>
        <translation>El teléfono debe ser una sola línea de 30 caracteres como máximo.</translation>
    </message>
    <message>
        <source>The Forms W-2 of %1 cannot be made: this version does not know that year&apos;s official figures.</source>
        <translation>No se pueden hacer los Form W-2 de %1: esta versión no conoce las cifras oficiales de ese año.</translation>
    </message>
    <message>
        <source>No employee of the household needs a Form W-2 in %1.</source>
        <translation>Ningún empleado del hogar necesita un Form W-2 en %1.</translation>
    </message>
</context>
<context>
    <name>HouseholdWarnings</name>
    <message>
        <source>The employee file %1 is missing: it is left out of every figure of this household.</source>
        <translation>Falta el archivo de empleado %1: queda excluido de todas las cifras de este hogar.</translation>
    </message>
    <message>
        <source>The employee file %1 is missing (%2): it is left out of every figure of this household.</source>
        <translation>Falta el archivo de empleado %1 (%2): queda excluido de todas las cifras de este hogar.</translation>
    </message>
    <message>
        <source>%1 (%2): the employee file&apos;s payroll year is &quot;%3&quot;, not %4; its payments are counted in %4.</source>
        <translation>%1 (%2): el año de nómina del archivo de empleado es «%3», no %4; sus pagos se cuentan en %4.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The official figures of %1 are not known to this version of Kestova Payroll, so Schedule H is left out.</source>
        <translation>Esta versión de Kestova Payroll no conoce las cifras oficiales de %1, así que se omite el Schedule H.</translation>
    </message>
    <message>
        <source>No calendar quarter of %1 had %2 of cash wages to all household employees, and whether one of %3 did is not known: FUTA tax is left out. Give the answer in the household&apos;s year.</source>
        <translation>Ningún trimestre natural de %1 tuvo %2 de salarios en efectivo pagados a todos los empleados domésticos, y no se sabe si alguno de %3 los tuvo: se omite el impuesto FUTA. Indique la respuesta en el año del hogar.</translation>
    </message>
    <message>
        <source>The household&apos;s state taxable wage base for %1 is not given, so no wages are taxable for the state and line 14 is 0.00.</source>
        <translation>No se indica la base salarial sujeta al impuesto estatal del hogar para %1, así que ningún salario está sujeto al impuesto del estado y la línea 14 es 0.00.</translation>
    </message>
    <message>
        <source>FUTA is figured with the household&apos;s state contributions paid in full by April 15 of the next year, to one state only, and every FUTA wage also taxable for the state.</source>
        <translation>El impuesto FUTA se calcula con las contribuciones estatales del hogar pagadas en su totalidad antes del 15 de abril del año siguiente, a un solo estado, y con todo salario sujeto al impuesto FUTA también sujeto al impuesto del estado.</translation>
    </message>
    <message>
        <source>%1 is a credit reduction state for %2 (%3): Section B is used, and line 23 is reduced by that rate of the FUTA wages.</source>
        <translation>%1 es un estado con reducción del crédito para %2 (%3): se usa la Section B, y la línea 23 se reduce en esa tasa de los salarios sujetos al impuesto FUTA.</translation>
    </message>
    <message>
        <source>%1: some of the employee file was ignored: %2</source>
        <translation>%1: se pasó por alto parte del archivo del empleado: %2</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it is not an employee file: %1</source>
        <translation>no es un archivo de empleado: %1</translation>
    </message>
</context>
<context>
    <name>HouseholdYearEnd</name>
    <message>
        <source>Household Year-End Summary</source>
        <translation>Resumen de fin de año del hogar</translation>
    </message>
    <message>
        <source>Household year-end figures</source>
        <translation>Cifras de fin de año del hogar</translation>
    </message>
    <message>
        <source>Section 1 figures</source>
        <translation>Cifras de la sección 1</translation>
    </message>
    <message>
        <source>Section 2 figures</source>
        <translation>Cifras de la sección 2</translation>
    </message>
    <message>
        <source>Section 3 figures</source>
        <translation>Cifras de la sección 3</translation>
    </message>
    <message>
        <source>Section 4 figures</source>
        <translation>Cifras de la sección 4</translation>
    </message>
    <message>
        <source>Section 5 figures</source>
        <translation>Cifras de la sección 5</translation>
    </message>
    <message>
        <source>Section 6 figures</source>
        <translation>Cifras de la sección 6</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exportar P&amp;DF…</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Exportar &amp;CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Forms &amp;W-2 PDF…</source>
        <translation>Form &amp;W-2 en PDF…</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>None: every employee file of the year was read and the forms agree with the payments.</source>
        <translation>Ninguno: se leyeron todos los archivos de empleado del año y los formularios coinciden con los pagos.</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>no indicado</translation>
    </message>
    <message>
        <source>Employer</source>
        <translation>Empleador</translation>
    </message>
    <message>
        <source>Employer&apos;s address</source>
        <translation>Dirección del empleador</translation>
    </message>
    <message>
        <source>Employer identification number</source>
        <translation>Número de identificación del empleador</translation>
    </message>
    <message>
        <source>Payroll year</source>
        <translation>Año de la nómina</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Empleados</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Cash wages</source>
        <translation>Salarios en efectivo</translation>
    </message>
    <message>
        <source>Federal income tax withheld</source>
        <translation>Impuesto federal sobre los ingresos retenido</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Left out of every figure</source>
        <translation>Excluido de todas las cifras</translation>
    </message>
    <message>
        <source>Cash wages to all household employees by calendar quarter (line C)</source>
        <translation>Salarios en efectivo pagados a todos los empleados domésticos por trimestre natural (línea C)</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Schedule H (Form 1040), Household Employment Taxes</source>
        <translation>Schedule H (Form 1040): los impuestos sobre el empleo de empleados domésticos</translation>
    </message>
    <message>
        <source>Yes (%1)</source>
        <translation>Sí (%1)</translation>
    </message>
    <message>
        <source>Yes (assumed)</source>
        <translation>Sí (se supone)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Lines A, B and C are all No: you don&apos;t have to file Schedule H for %1.</source>
        <translation>Las líneas A, B y C son todas No: no tiene que presentar el Schedule H para %1.</translation>
    </message>
    <message>
        <source>January 1 to December 31, %1</source>
        <translation>del 1 de enero al 31 de diciembre de %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Form W-3 totals</source>
        <translation>Totales del Form W-3</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>What to set aside for estimated tax (Form 1040-ES)</source>
        <translation>Lo que debe reservar para el impuesto estimado (Form 1040-ES)</translation>
    </message>
    <message>
        <source>The household employment taxes of the payments made in each estimated-tax period: what was withheld, the employer&apos;s share of social security and Medicare, and FUTA.</source>
        <translation>Los impuestos sobre el empleo de empleados domésticos de los pagos hechos en cada período del impuesto estimado: lo retenido, la parte del empleador del Seguro Social y del Medicare, y el impuesto FUTA.</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Pagos hechos</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Withheld</source>
        <translation>Retenido</translation>
    </message>
    <message>
        <source>Employer&apos;s share</source>
        <translation>Parte del empleador</translation>
    </message>
    <message>
        <source>FUTA</source>
        <translation>FUTA</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>A reservar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>No se sabe</translation>
    </message>
    <message>
        <source>Over the threshold: Form W-2 needed</source>
        <translation>Por encima del umbral: se necesita el Form W-2</translation>
    </message>
    <message>
        <source>Under the threshold: Form W-2 needed for the income tax withheld (boxes 1 and 2)</source>
        <translation>Por debajo del umbral: se necesita el Form W-2 por el impuesto sobre los ingresos retenido (casillas 1 y 2)</translation>
    </message>
    <message>
        <source>Under the threshold: no Form W-2</source>
        <translation>Por debajo del umbral: sin Form W-2</translation>
    </message>
    <message>
        <source>Made on</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Form W-2 %1: the employees&apos; copies</source>
        <translation>Form W-2 de %1: las copias de los empleados</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>B, C and 2 for each employee; Copy A is filed electronically, not printed</source>
        <translation>B, C y 2 de cada empleado; la Copia A se presenta por vía electrónica y no se imprime</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Kestova Payroll</source>
        <translation>Kestova Payroll</translation>
    </message>
    <message>
        <source>To begin, choose File › New Employee… (Ctrl+N) to set up an employee, or File › Open… (Ctrl+O) to open a saved one.</source>
        <translation>Para empezar, elija Archivo › Nuevo empleado… (Ctrl+N) para registrar un empleado, o Archivo › Abrir… (Ctrl+O) para abrir uno guardado.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Employee</source>
        <translation>&amp;Empleado</translation>
    </message>
    <message>
        <source>Pa&amp;yroll</source>
        <translation>&amp;Nómina</translation>
    </message>
    <message>
        <source>No payments yet</source>
        <translation>Todavía no hay pagos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;New Employee…</source>
        <translation>&amp;Nuevo empleado…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar c&amp;omo…</translation>
    </message>
    <message>
        <source>Employer &amp;Details…</source>
        <translation>&amp;Datos del empleador…</translation>
    </message>
    <message>
        <source>Export All Pay S&amp;tubs…</source>
        <translation>Exportar todos los &amp;talones de pago…</translation>
    </message>
    <message>
        <source>Export Payments as &amp;CSV…</source>
        <translation>Exportar los pagos como &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit Employee…</source>
        <translation>&amp;Editar empleado…</translation>
    </message>
    <message>
        <source>New &amp;Payment…</source>
        <translation>Nuevo &amp;pago…</translation>
    </message>
    <message>
        <source>&amp;Year-End Summary…</source>
        <translation>&amp;Resumen de fin de año…</translation>
    </message>
    <message>
        <source>Kestova Payroll &amp;Help</source>
        <translation>&amp;Ayuda de Kestova Payroll</translation>
    </message>
    <message>
        <source>Kestova Payroll on the &amp;Web</source>
        <translation>Kestova Payroll en la &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About Kestova Payroll</source>
        <translation>A&amp;cerca de Kestova Payroll</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Borrar recientes</translation>
    </message>
    <message>
        <source>Open Employee File</source>
        <translation>Abrir archivo de empleado</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>E&amp;dición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>New &amp;Household…</source>
        <translation>Nuevo &amp;hogar…</translation>
    </message>
    <message>
        <source>Open Ho&amp;usehold…</source>
        <translation>Abrir h&amp;ogar…</translation>
    </message>
    <message>
        <source>New Payment &amp;Like the Last…</source>
        <translation>Nuevo pago &amp;como el último…</translation>
    </message>
    <message>
        <source>Start Ne&amp;xt Year…</source>
        <translation>Empezar el año si&amp;guiente…</translation>
    </message>
    <message>
        <source>&amp;Recalculate the Year…</source>
        <translation>&amp;Recalcular el año…</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Save Employee</source>
        <translation>Guardar empleado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>NewEmployee</name>
    <message>
        <source>Employee Setup</source>
        <translation>Datos del empleado</translation>
    </message>
    <message>
        <source>Rates are percentages: type 6.2 for 6.2 %.</source>
        <translation>Las tasas son porcentajes: escriba 6.2 para 6.2 %.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Employee name</source>
        <translation>Nombre del empleado</translation>
    </message>
    <message>
        <source>Payroll &amp;year:</source>
        <translation>&amp;Año de la nómina:</translation>
    </message>
    <message>
        <source>Payroll year</source>
        <translation>Año de la nómina</translation>
    </message>
    <message>
        <source>e.g. 2027</source>
        <translation>p. ej. 2027</translation>
    </message>
    <message>
        <source>&amp;Federal withholding (%):</source>
        <translation>Retención &amp;federal (%):</translation>
    </message>
    <message>
        <source>Federal withholding rate, percent</source>
        <translation>Tasa de retención federal, porcentaje</translation>
    </message>
    <message>
        <source>percent, e.g. 12</source>
        <translation>porcentaje, p. ej. 12</translation>
    </message>
    <message>
        <source>Social security, e&amp;mployer (%):</source>
        <translation>Seguro Social, e&amp;mpleador (%):</translation>
    </message>
    <message>
        <source>Social security rate, employer share, percent</source>
        <translation>Tasa del Seguro Social, parte del empleador, porcentaje</translation>
    </message>
    <message>
        <source>Social security, empl&amp;oyee (%):</source>
        <translation>Seguro Social, empl&amp;eado (%):</translation>
    </message>
    <message>
        <source>Social security rate, employee share, percent</source>
        <translation>Tasa del Seguro Social, parte del empleado, porcentaje</translation>
    </message>
    <message>
        <source>Social security &amp;wage base:</source>
        <translation>&amp;Base salarial del Seguro Social:</translation>
    </message>
    <message>
        <source>Social security wage base limit</source>
        <translation>Límite de la base salarial del Seguro Social</translation>
    </message>
    <message>
        <source>yearly limit, e.g. 176100</source>
        <translation>límite anual, p. ej. 176100</translation>
    </message>
    <message>
        <source>Medicare, employe&amp;r (%):</source>
        <translation>Medicare, emplead&amp;or (%):</translation>
    </message>
    <message>
        <source>Medicare rate, employer share, percent</source>
        <translation>Tasa del Medicare, parte del empleador, porcentaje</translation>
    </message>
    <message>
        <source>Medicare, emp&amp;loyee (%):</source>
        <translation>Medicare, emp&amp;leado (%):</translation>
    </message>
    <message>
        <source>Medicare rate, employee share, percent</source>
        <translation>Tasa del Medicare, parte del empleado, porcentaje</translation>
    </message>
    <message>
        <source>Use the Year&apos;s Official Rates</source>
        <translation>Usar las tasas oficiales del año</translation>
    </message>
    <message>
        <source>Fills in the social security and Medicare rates and the wage base of the payroll year typed above</source>
        <translation>Rellena las tasas del Seguro Social y del Medicare y la base salarial del año de la nómina escrito arriba</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Use %1&apos;s Official Rates</source>
        <translation>Usar las tasas oficiales de %1</translation>
    </message>
    <message>
        <source>Fills in the social security and Medicare rates and the wage base of %1</source>
        <translation>Rellena las tasas del Seguro Social y del Medicare y la base salarial de %1</translation>
    </message>
    <message>
        <source>Type the payroll year first; this version knows the official rates of %1.</source>
        <translation>Escriba primero el año de la nómina; esta versión conoce las tasas oficiales de %1.</translation>
    </message>
    <message>
        <source>The official rates of %1 are not known to this version; it knows those of %2.</source>
        <translation>Esta versión no conoce las tasas oficiales de %1; conoce las de %2.</translation>
    </message>
    <message>
        <source>I pay the employee&apos;s social security and Medicare myself</source>
        <translation>Yo pago el Seguro Social y el Medicare del empleado</translation>
    </message>
    <message>
        <source>I &amp;pay the employee&apos;s social security and Medicare myself</source>
        <translation>Yo pa&amp;go el Seguro Social y el Medicare del empleado</translation>
    </message>
    <message>
        <source>Then nothing of them is withheld from the pay: the net pay is the gross less federal withholding, and W-2 box 1 includes the share you pay.</source>
        <translation>Así no se retiene nada de ellos del pago: el pago neto es el bruto menos la retención federal, y la casilla 1 del W-2 incluye la parte que usted paga.</translation>
    </message>
    <message>
        <source>Employee setup pages</source>
        <translation>Páginas de los datos del empleado</translation>
    </message>
    <message>
        <source>&amp;Employee</source>
        <translation>Em&amp;pleado</translation>
    </message>
    <message>
        <source>&amp;Social security number:</source>
        <translation>Número del &amp;Seguro Social:</translation>
    </message>
    <message>
        <source>Social security number</source>
        <translation>Número del Seguro Social</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;Calle:</translation>
    </message>
    <message>
        <source>Home address, street</source>
        <translation>Domicilio, calle</translation>
    </message>
    <message>
        <source>Second line:</source>
        <translation>Segunda línea:</translation>
    </message>
    <message>
        <source>Home address, second line</source>
        <translation>Domicilio, segunda línea</translation>
    </message>
    <message>
        <source>C&amp;ity:</source>
        <translation>C&amp;iudad:</translation>
    </message>
    <message>
        <source>Home address, city</source>
        <translation>Domicilio, ciudad</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>Esta&amp;do:</translation>
    </message>
    <message>
        <source>Home address, state</source>
        <translation>Domicilio, estado</translation>
    </message>
    <message>
        <source>e.g. CA</source>
        <translation>p. ej. CA</translation>
    </message>
    <message>
        <source>&amp;ZIP code:</source>
        <translation>Código postal (&amp;ZIP):</translation>
    </message>
    <message>
        <source>Home address, ZIP code</source>
        <translation>Domicilio, código postal</translation>
    </message>
    <message>
        <source>Pay &amp;basis:</source>
        <translation>Tipo de &amp;remuneración:</translation>
    </message>
    <message>
        <source>Paid hourly or salaried</source>
        <translation>Pagado por hora o con sueldo</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Sin indicar</translation>
    </message>
    <message>
        <source>By the hour</source>
        <translation>Por hora</translation>
    </message>
    <message>
        <source>A salary</source>
        <translation>Un sueldo</translation>
    </message>
    <message>
        <source>How often pai&amp;d:</source>
        <translation>Frec&amp;uencia de pago:</translation>
    </message>
    <message>
        <source>How often paid</source>
        <translation>Frecuencia de pago</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Twice a month</source>
        <translation>Dos veces al mes</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Lives in my household</source>
        <translation>Vive en mi hogar</translation>
    </message>
    <message>
        <source>Li&amp;ves in my household</source>
        <translation>&amp;Vive en mi hogar</translation>
    </message>
    <message>
        <source>Wor&amp;kweek starts on:</source>
        <translation>Primer día de la semana de traba&amp;jo:</translation>
    </message>
    <message>
        <source>Workweek starts on</source>
        <translation>Primer día de la semana de trabajo</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>The whole number is needed for Form W-2; everywhere else it is shown as XXX-XX- and its last four digits.</source>
        <translation>El número completo se necesita para el Form W-2; en todos los demás lugares se muestra como XXX-XX- y sus últimos cuatro dígitos.</translation>
    </message>
    <message>
        <source>Federal wit&amp;hholding</source>
        <translation>Re&amp;tención federal</translation>
    </message>
    <message>
        <source>Me&amp;thod:</source>
        <translation>&amp;Cómo se retiene:</translation>
    </message>
    <message>
        <source>Federal withholding method</source>
        <translation>Método de retención federal</translation>
    </message>
    <message>
        <source>A flat rate</source>
        <translation>Una tasa fija</translation>
    </message>
    <message>
        <source>Form W-4, 2020 or later</source>
        <translation>Form W-4, de 2020 o posterior</translation>
    </message>
    <message>
        <source>Form W-4, 2019 or earlier</source>
        <translation>Form W-4, de 2019 o anterior</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Filing &amp;status (Step 1(c)):</source>
        <translation>E&amp;stado civil para la declaración (paso 1(c)):</translation>
    </message>
    <message>
        <source>Form W-4 filing status</source>
        <translation>Estado civil para la declaración del Form W-4</translation>
    </message>
    <message>
        <source>Single or married filing separately</source>
        <translation>Soltero o casado que declara por separado</translation>
    </message>
    <message>
        <source>Married filing jointly</source>
        <translation>Casado que declara en conjunto</translation>
    </message>
    <message>
        <source>Head of household</source>
        <translation>Cabeza de familia</translation>
    </message>
    <message>
        <source>Form W-4 Step 2 checked, two jobs</source>
        <translation>Paso 2 del Form W-4 marcado, dos empleos</translation>
    </message>
    <message>
        <source>Step &amp;3 credits, a year:</source>
        <translation>Paso &amp;3, créditos al año:</translation>
    </message>
    <message>
        <source>Form W-4 Step 3, credits a year, dollars</source>
        <translation>Paso 3 del Form W-4, créditos al año, dólares</translation>
    </message>
    <message>
        <source>e.g. 2000</source>
        <translation>p. ej. 2000</translation>
    </message>
    <message>
        <source>Step 4(&amp;a) other income, a year:</source>
        <translation>Paso 4(a), otros &amp;ingresos al año:</translation>
    </message>
    <message>
        <source>Form W-4 Step 4(a), other income a year, dollars</source>
        <translation>Paso 4(a) del Form W-4, otros ingresos al año, dólares</translation>
    </message>
    <message>
        <source>Step 4(&amp;b) deductions, a year:</source>
        <translation>Paso 4(b), &amp;deducciones al año:</translation>
    </message>
    <message>
        <source>Form W-4 Step 4(b), deductions a year, dollars</source>
        <translation>Paso 4(b) del Form W-4, deducciones al año, dólares</translation>
    </message>
    <message>
        <source>Step 4(c) e&amp;xtra, each pay period:</source>
        <translation>Paso 4(c), retención e&amp;xtra por período:</translation>
    </message>
    <message>
        <source>Form W-4 Step 4(c), extra withholding each pay period, dollars</source>
        <translation>Paso 4(c) del Form W-4, retención extra por período de pago, dólares</translation>
    </message>
    <message>
        <source>Marital stat&amp;us:</source>
        <translation>Estado ci&amp;vil:</translation>
    </message>
    <message>
        <source>Form W-4 of 2019 or earlier, marital status</source>
        <translation>Form W-4 de 2019 o anterior, estado civil</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Soltero</translation>
    </message>
    <message>
        <source>Married</source>
        <translation>Casado</translation>
    </message>
    <message>
        <source>Married, but withhold at higher Single rate</source>
        <translation>Casado, pero retenga con la tasa más alta de soltero</translation>
    </message>
    <message>
        <source>Allowan&amp;ces:</source>
        <translation>Exenc&amp;iones:</translation>
    </message>
    <message>
        <source>Form W-4 of 2019 or earlier, allowances</source>
        <translation>Form W-4 de 2019 o anterior, exenciones</translation>
    </message>
    <message>
        <source>Extra withholdin&amp;g, each pay period:</source>
        <translation>Retención e&amp;xtra por período:</translation>
    </message>
    <message>
        <source>Form W-4 of 2019 or earlier, extra withholding each pay period, dollars</source>
        <translation>Form W-4 de 2019 o anterior, retención extra por período de pago, dólares</translation>
    </message>
    <message>
        <source>Step &amp;2 checked: two jobs</source>
        <translation>Paso &amp;2 marcado: dos empleos</translation>
    </message>
    <message>
        <source>%1: choose another method for this year.</source>
        <translation>%1: elija otro método para este año.</translation>
    </message>
    <message>
        <source>%1, so a Form W-4 cannot be used.</source>
        <translation>%1, así que no se puede usar un Form W-4.</translation>
    </message>
    <message>
        <source>Nothing is withheld for federal income tax.</source>
        <translation>No se retiene nada del impuesto federal sobre el ingreso.</translation>
    </message>
    <message>
        <source>Worked out for each payment by the percentage method of Publication 15-T, for the pay frequency on the Employee page (weekly when not said).</source>
        <translation>Se calcula para cada pago por el método de porcentaje de la Publicación 15-T, según la frecuencia de pago de la página Empleado (semanal si no se indica).</translation>
    </message>
    <message>
        <source>Only the last four digits are known (XXX-XX-%1): type the whole number for Form W-2.</source>
        <translation>Solo se conocen los últimos cuatro dígitos (XXX-XX-%1): escriba el número completo para el Form W-2.</translation>
    </message>
    <message>
        <source>%1: choose another federal withholding method for this year.</source>
        <translation>%1: elija otro método de retención federal para este año.</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Conservar %1</translation>
    </message>
    <message>
        <source>Rates are percentages: 10 % is typed as 10. Keep the rate as typed, or go back and change it.</source>
        <translation>Las tasas son porcentajes: 10 % se escribe 10. Conserve la tasa como la escribió, o vuelva y cámbiela.</translation>
    </message>
    <message>
        <source>Pay stub language:</source>
        <translation>Idioma del talón de pago:</translation>
    </message>
    <message>
        <source>Pay stub language</source>
        <translation>Idioma del talón de pago</translation>
    </message>
    <message>
        <source>The program&apos;s language</source>
        <translation>El idioma del programa</translation>
    </message>
    <message>
        <source>%1&apos;s official rates: social security %2 %, Medicare %3 %, wage base %4. To use them, Cancel and click Use %1&apos;s Official Rates.</source>
        <translation>Tasas oficiales de %1: Seguro Social %2 %, Medicare %3 %, base salarial %4. Para usarlas, cancele y pulse Usar las tasas oficiales de %1.</translation>
    </message>
    <message>
        <source>Move the payment of %1 to %2?</source>
        <translation>¿Pasar el pago de %1 a %2?</translation>
    </message>
    <message>
        <source>Move the %1 payments of %2 to %3?</source>
        <translation>¿Pasar los %1 pagos de %2 a %3?</translation>
    </message>
    <message>
        <source>The payments keep their dates and taxes; only the year changes.</source>
        <translation>Los pagos conservan sus fechas e impuestos; solo cambia el año.</translation>
    </message>
    <message>
        <source>Move Payments</source>
        <translation>Pasar los pagos</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>p. ej. %1</translation>
    </message>
    <message>
        <source>yearly limit, e.g. %1</source>
        <translation>límite anual, p. ej. %1</translation>
    </message>
</context>
<context>
    <name>NextYear</name>
    <message>
        <source>There is no next year of “%1”.</source>
        <translation>No hay un año siguiente a «%1».</translation>
    </message>
    <message>
        <source>Choose Employee › Edit Employee… and type the payroll year as four digits first.</source>
        <translation>Elija primero Empleado › Editar empleado… y escriba el año de nómina con cuatro cifras.</translation>
    </message>
</context>
<context>
    <name>PayStub</name>
    <message>
        <source>Pay Stub</source>
        <translation>Talón de pago</translation>
    </message>
    <message>
        <source>One Letter page with the pay, what was withheld, the year to date and the employer&apos;s taxes. The employer&apos;s details come from the Employer Details… item of the File menu.</source>
        <translation>Una página tamaño carta con el pago, lo retenido, lo acumulado del año y los impuestos del empleador. Los datos del empleador vienen de la opción Datos del empleador… del menú Archivo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
    <message>
        <source>Pay stub for %1, payment %2 of the year.</source>
        <translation>Talón de pago del %1, pago %2 del año.</translation>
    </message>
    <message>
        <source>Payment %1 of the year %2</source>
        <translation>Pago %1 del año %2</translation>
    </message>
    <message>
        <source>Employer: not given (File › Employer Details)</source>
        <translation>Empleador: no indicado (Archivo › Datos del empleador)</translation>
    </message>
    <message>
        <source>Employer: %1</source>
        <translation>Empleador: %1</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Teléfono: %1</translation>
    </message>
    <message>
        <source>Employee: %1</source>
        <translation>Empleado: %1</translation>
    </message>
    <message>
        <source>Social security number: %1</source>
        <translation>Número de Seguro Social: %1</translation>
    </message>
    <message>
        <source>Pay date: %1</source>
        <translation>Fecha de pago: %1</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>This payment</source>
        <translation>Este pago</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Acumulado del año</translation>
    </message>
    <message>
        <source>Gross pay</source>
        <translation>Salario bruto</translation>
    </message>
    <message>
        <source>Federal income tax withheld</source>
        <translation>Impuesto federal sobre los ingresos retenido</translation>
    </message>
    <message>
        <source>Social security, paid by the employer</source>
        <translation>Seguro Social, pagado por el empleador</translation>
    </message>
    <message>
        <source>Medicare, paid by the employer</source>
        <translation>Medicare, pagado por el empleador</translation>
    </message>
    <message>
        <source>Total withheld</source>
        <translation>Total retenido</translation>
    </message>
    <message>
        <source>Net pay</source>
        <translation>Pago neto</translation>
    </message>
    <message>
        <source>Social security withheld</source>
        <translation>Seguro Social retenido</translation>
    </message>
    <message>
        <source>Medicare withheld</source>
        <translation>Medicare retenido</translation>
    </message>
    <message>
        <source>Additional Medicare Tax withheld</source>
        <translation>Impuesto Adicional del Medicare retenido</translation>
    </message>
    <message>
        <source>Employer&apos;s taxes, not deducted from the pay</source>
        <translation>Impuestos del empleador, no descontados del pago</translation>
    </message>
    <message>
        <source>The employer pays these on top of the gross pay; they were not taken from it.</source>
        <translation>El empleador los paga además del salario bruto; no se descontaron de él.</translation>
    </message>
    <message>
        <source>Social security, employer&apos;s share</source>
        <translation>Seguro Social, parte del empleador</translation>
    </message>
    <message>
        <source>Medicare, employer&apos;s share</source>
        <translation>Medicare, parte del empleador</translation>
    </message>
    <message>
        <source>Employer&apos;s taxes</source>
        <translation>Impuestos del empleador</translation>
    </message>
    <message>
        <source>Pay Stubs</source>
        <translation>Talones de pago</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>cash</source>
        <translation>efectivo</translation>
    </message>
    <message>
        <source>check</source>
        <translation>cheque</translation>
    </message>
    <message>
        <source>direct deposit</source>
        <translation>depósito directo</translation>
    </message>
    <message>
        <source>other</source>
        <translation>otro medio</translation>
    </message>
    <message>
        <source>Pay period: %1 to %2</source>
        <translation>Período de pago: del %1 al %2</translation>
    </message>
    <message>
        <source>Paid by %1, number %2</source>
        <translation>Forma de pago: %1, número %2</translation>
    </message>
    <message>
        <source>Paid by %1</source>
        <translation>Forma de pago: %1</translation>
    </message>
    <message>
        <source>Check number: %1</source>
        <translation>Número de cheque: %1</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source>Regular pay</source>
        <translation>Pago regular</translation>
    </message>
    <message>
        <source>Overtime pay</source>
        <translation>Pago de horas extra</translation>
    </message>
    <message>
        <source>Reimbursement, not taxed</source>
        <translation>Reembolso, no sujeto a impuestos</translation>
    </message>
    <message>
        <source>Paid to the employee</source>
        <translation>Pagado al empleado</translation>
    </message>
    <message>
        <source>Employer&apos;s taxes, not deducted from the pay: %1 (social security %2, Medicare %3); year to date %4.</source>
        <translation>Impuestos del empleador, no descontados del pago: %1 (Seguro Social %2, Medicare %3); en lo que va del año %4.</translation>
    </message>
    <message>
        <source>Cut here</source>
        <translation>Cortar aquí</translation>
    </message>
    <message>
        <source>Two stubs to a page, with a cut line</source>
        <translation>Dos talones por página, con una línea de corte</translation>
    </message>
    <message>
        <source>Two stubs without a note share a Letter page, the second below a cut line. Remembered for the next time.</source>
        <translation>Dos talones sin nota comparten una página tamaño carta, el segundo debajo de una línea de corte. Se recuerda para la próxima vez.</translation>
    </message>
    <message>
        <source>&amp;Two stubs to a page, with a cut line</source>
        <translation>Dos talones por &amp;página, con una línea de corte</translation>
    </message>
    <message>
        <source>Pay stub for the one payment of %1.</source>
        <translation>Talón de pago del único pago de %1.</translation>
    </message>
    <message>
        <source>Pay stubs for the %1 payments of %2, in date order.</source>
        <translation>Talones de pago de los %1 pagos de %2, por orden de fecha.</translation>
    </message>
    <message>
        <source>Each stub has the pay, what was withheld, the year to date and the employer&apos;s taxes. The employer&apos;s details come from the Employer Details… item of the File menu.</source>
        <translation>Cada talón tiene el pago, lo retenido, lo acumulado del año y los impuestos del empleador. Los datos del empleador vienen de la opción Datos del empleador… del menú Archivo.</translation>
    </message>
</context>
<context>
    <name>PaymentRegister</name>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Payments, with the taxes withheld from the employee</source>
        <translation>Pagos, con los impuestos retenidos al empleado</translation>
    </message>
    <message>
        <source>No payments yet: choose Employee › New Payment…</source>
        <translation>Todavía no hay pagos: elija Empleado › Nuevo pago…</translation>
    </message>
    <message>
        <source>Enter or a double-click opens a payment; Delete removes it.</source>
        <translation>Intro o un doble clic abre un pago; Supr lo elimina.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Gross pay</source>
        <translation>Salario bruto</translation>
    </message>
    <message>
        <source>Federal tax</source>
        <translation>Impuesto federal</translation>
    </message>
    <message>
        <source>Social security</source>
        <translation>Seguro Social</translation>
    </message>
    <message>
        <source>Medicare</source>
        <translation>Medicare</translation>
    </message>
    <message>
        <source>Additional Medicare</source>
        <translation>Medicare adicional</translation>
    </message>
    <message>
        <source>Net pay</source>
        <translation>Pago neto</translation>
    </message>
    <message>
        <source>Social security (employer)</source>
        <translation>Seguro Social (empleador)</translation>
    </message>
    <message>
        <source>Medicare (employer)</source>
        <translation>Medicare (empleador)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Open Payment…</source>
        <translation>Abrir pago…</translation>
    </message>
    <message>
        <source>Pay Stub…</source>
        <translation>Talón de pago…</translation>
    </message>
    <message>
        <source>Delete Payment…</source>
        <translation>Eliminar pago…</translation>
    </message>
    <message>
        <source>Pay period</source>
        <translation>Período de pago</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>Pay period from</source>
        <translation>Período de pago desde</translation>
    </message>
    <message>
        <source>Pay period to</source>
        <translation>Período de pago hasta</translation>
    </message>
</context>
<context>
    <name>PayrollPayment</name>
    <message>
        <source>Payroll Payment</source>
        <translation>Pago de nómina</translation>
    </message>
    <message>
        <source>Payroll year:</source>
        <translation>Año de la nómina:</translation>
    </message>
    <message>
        <source>Payroll year</source>
        <translation>Año de la nómina</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>&amp;Month (1-12):</source>
        <translation>&amp;Mes (1-12):</translation>
    </message>
    <message>
        <source>Month of payment, 1 to 12</source>
        <translation>Mes del pago, de 1 a 12</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Día:</translation>
    </message>
    <message>
        <source>Day of payment</source>
        <translation>Día del pago</translation>
    </message>
    <message>
        <source>&amp;Gross pay:</source>
        <translation>Salario &amp;bruto:</translation>
    </message>
    <message>
        <source>Gross pay</source>
        <translation>Salario bruto</translation>
    </message>
    <message>
        <source>Gross from &amp;Net…</source>
        <translation>Bruto a partir del &amp;neto…</translation>
    </message>
    <message>
        <source>Works out the gross pay that gives a take-home pay you type</source>
        <translation>Calcula el salario bruto que da el pago neto que usted escriba</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Withheld from the employee</source>
        <translation>Retenido al empleado</translation>
    </message>
    <message>
        <source>Federal withholding:</source>
        <translation>Retención federal:</translation>
    </message>
    <message>
        <source>Federal tax withheld</source>
        <translation>Impuesto federal retenido</translation>
    </message>
    <message>
        <source>Social security, employee:</source>
        <translation>Seguro Social, empleado:</translation>
    </message>
    <message>
        <source>Social security withheld, employee share</source>
        <translation>Seguro Social retenido, parte del empleado</translation>
    </message>
    <message>
        <source>Medicare, employee:</source>
        <translation>Medicare, empleado:</translation>
    </message>
    <message>
        <source>Medicare withheld, employee share</source>
        <translation>Medicare retenido, parte del empleado</translation>
    </message>
    <message>
        <source>Additional Medicare:</source>
        <translation>Medicare adicional:</translation>
    </message>
    <message>
        <source>Additional Medicare Tax withheld, on wages above $200,000</source>
        <translation>Impuesto Adicional del Medicare retenido, sobre salarios de más de $200,000</translation>
    </message>
    <message>
        <source>Total withheld:</source>
        <translation>Total retenido:</translation>
    </message>
    <message>
        <source>Total withheld from employee</source>
        <translation>Total retenido al empleado</translation>
    </message>
    <message>
        <source>Net pay:</source>
        <translation>Pago neto:</translation>
    </message>
    <message>
        <source>Net pay to employee</source>
        <translation>Pago neto al empleado</translation>
    </message>
    <message>
        <source>Employer&apos;s taxes</source>
        <translation>Impuestos del empleador</translation>
    </message>
    <message>
        <source>Social security, employer:</source>
        <translation>Seguro Social, empleador:</translation>
    </message>
    <message>
        <source>Social security, employer share</source>
        <translation>Seguro Social, parte del empleador</translation>
    </message>
    <message>
        <source>Medicare, employer:</source>
        <translation>Medicare, empleador:</translation>
    </message>
    <message>
        <source>Medicare, employer share</source>
        <translation>Medicare, parte del empleador</translation>
    </message>
    <message>
        <source>Employer&apos;s share:</source>
        <translation>Parte del empleador:</translation>
    </message>
    <message>
        <source>Employer share, total</source>
        <translation>Parte del empleador, total</translation>
    </message>
    <message>
        <source>Total tax, withheld and employer&apos;s:</source>
        <translation>Impuesto total, retenido y del empleador:</translation>
    </message>
    <message>
        <source>Total tax, employee and employer</source>
        <translation>Impuesto total, empleado y empleador</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ota:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Pay Stub…</source>
        <translation>&amp;Talón de pago…</translation>
    </message>
    <message>
        <source>Saves or prints the pay stub of this payment as stored</source>
        <translation>Guarda o imprime el talón de pago de este pago tal como está guardado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Social security, employee (paid by you):</source>
        <translation>Seguro Social, empleado (lo paga usted):</translation>
    </message>
    <message>
        <source>Social security, employee share, paid by the employer</source>
        <translation>Seguro Social, parte del empleado, pagada por el empleador</translation>
    </message>
    <message>
        <source>Medicare, employee (paid by you):</source>
        <translation>Medicare, empleado (lo paga usted):</translation>
    </message>
    <message>
        <source>Medicare, employee share, paid by the employer</source>
        <translation>Medicare, parte del empleado, pagada por el empleador</translation>
    </message>
    <message>
        <source>%1: change the federal withholding method with Employee › Edit Employee…</source>
        <translation>%1: cambie el método de retención federal con Empleado › Editar empleado…</translation>
    </message>
    <message>
        <source>Pay period &amp;from:</source>
        <translation>Período de pago de&amp;sde:</translation>
    </message>
    <message>
        <source>Pay period, first day</source>
        <translation>Período de pago, primer día</translation>
    </message>
    <message>
        <source>The first day the payment covers, as 2026-01-03 or 1/3/2026</source>
        <translation>El primer día que cubre el pago, como 2026-01-03 o 1/3/2026</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>hast&amp;a:</translation>
    </message>
    <message>
        <source>Pay period, last day</source>
        <translation>Período de pago, último día</translation>
    </message>
    <message>
        <source>The last day the payment covers, as 2026-01-09 or 1/9/2026</source>
        <translation>El último día que cubre el pago, como 2026-01-09 o 1/9/2026</translation>
    </message>
    <message>
        <source>&amp;Hours worked:</source>
        <translation>&amp;Horas trabajadas:</translation>
    </message>
    <message>
        <source>Hours worked, each workweek</source>
        <translation>Horas trabajadas, cada semana laboral</translation>
    </message>
    <message>
        <source>The hours of each workweek of the pay period, separated by commas, as in 45, 38.5</source>
        <translation>Las horas de cada semana laboral del período de pago, separadas por comas, como en 45, 38.5</translation>
    </message>
    <message>
        <source>Hourly &amp;rate:</source>
        <translation>Tarifa por ho&amp;ra:</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Tarifa por hora</translation>
    </message>
    <message>
        <source>Regular hours:</source>
        <translation>Horas regulares:</translation>
    </message>
    <message>
        <source>Regular hours</source>
        <translation>Horas regulares</translation>
    </message>
    <message>
        <source>Regular pay:</source>
        <translation>Pago regular:</translation>
    </message>
    <message>
        <source>Regular pay</source>
        <translation>Pago regular</translation>
    </message>
    <message>
        <source>Overtime hours:</source>
        <translation>Horas extra:</translation>
    </message>
    <message>
        <source>Overtime hours, over 40 in a workweek</source>
        <translation>Horas extra, más de 40 en una semana laboral</translation>
    </message>
    <message>
        <source>Overtime pay:</source>
        <translation>Pago de horas extra:</translation>
    </message>
    <message>
        <source>Overtime pay, at one and a half times the rate</source>
        <translation>Pago de horas extra, a una vez y media la tarifa</translation>
    </message>
    <message>
        <source>Paid to the employee</source>
        <translation>Pagado al empleado</translation>
    </message>
    <message>
        <source>R&amp;eimbursement:</source>
        <translation>R&amp;eembolso:</translation>
    </message>
    <message>
        <source>Reimbursement, not taxed</source>
        <translation>Reembolso, no sujeto a impuestos</translation>
    </message>
    <message>
        <source>Mileage, supplies and the like: added to the net pay, outside every tax and form</source>
        <translation>Kilometraje, materiales y similares: se suma al salario neto, fuera de todo impuesto y formulario</translation>
    </message>
    <message>
        <source>Net pay with reimbursement:</source>
        <translation>Salario neto con reembolso:</translation>
    </message>
    <message>
        <source>Net pay with reimbursement</source>
        <translation>Salario neto con reembolso</translation>
    </message>
    <message>
        <source>Pa&amp;yment method:</source>
        <translation>&amp;Forma de pago:</translation>
    </message>
    <message>
        <source>Payment method</source>
        <translation>Forma de pago</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Sin indicar</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Direct deposit</source>
        <translation>Depósito directo</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Chec&amp;k number:</source>
        <translation>Número de cheq&amp;ue:</translation>
    </message>
    <message>
        <source>Check number</source>
        <translation>Número de cheque</translation>
    </message>
    <message>
        <source>not calculated</source>
        <translation>sin calcular</translation>
    </message>
    <message>
        <source>%1 hours paid earlier in this workweek count first.</source>
        <translation>%1 horas pagadas antes en esta semana laboral cuentan primero.</translation>
    </message>
</context>
<context>
    <name>PrintableDocument</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>RecalculatePayments</name>
    <message>
        <source>Recalculate Payments</source>
        <translation>Recalcular pagos</translation>
    </message>
    <message>
        <source>Amounts that change</source>
        <translation>Importes que cambian</translation>
    </message>
    <message>
        <source>Keep As Paid leaves the stored figures; the year-end summary then says what is over- or under-withheld.</source>
        <translation>Dejar como se pagó conserva las cifras guardadas; el resumen de fin de año indica entonces lo retenido de más o de menos.</translation>
    </message>
    <message>
        <source>&amp;Keep As Paid</source>
        <translation>&amp;Dejar como se pagó</translation>
    </message>
    <message>
        <source>&amp;Recalculate Them</source>
        <translation>&amp;Recalcularlos</translation>
    </message>
    <message>
        <source>1 later payment changes:</source>
        <translation>Cambia 1 pago posterior:</translation>
    </message>
    <message>
        <source>%1 later payments change:</source>
        <translation>Cambian %1 pagos posteriores:</translation>
    </message>
    <message>
        <source>Recalculate Later Payments</source>
        <translation>Recalcular pagos posteriores</translation>
    </message>
    <message>
        <source>Their social security is worked out again against the wage base left before each, and their Medicare against the wages before each. Federal withholding stays as paid.</source>
        <translation>Su Seguro Social se vuelve a calcular con la base salarial que queda antes de cada uno, y su Medicare con los salarios anteriores a cada uno. La retención federal queda como se pagó.</translation>
    </message>
    <message>
        <source>Every payment&apos;s social security and Medicare are right for the employee setup&apos;s rates and wage base.</source>
        <translation>El Seguro Social y el Medicare de cada pago son correctos para las tasas y la base salarial de la configuración del empleado.</translation>
    </message>
    <message>
        <source>1 payment of the year changes:</source>
        <translation>Cambia 1 pago del año:</translation>
    </message>
    <message>
        <source>%1 payments of the year change:</source>
        <translation>Cambian %1 pagos del año:</translation>
    </message>
    <message>
        <source>Recalculate the Year</source>
        <translation>Recalcular el año</translation>
    </message>
    <message>
        <source>Recalculate the Year may change social security and Medicare, both shares, and with them the net pay: each payment&apos;s in date order, against the wage base left and the wages before it, at the rates of the employee setup. Federal withholding stays as paid.</source>
        <translation>Recalcular el año puede cambiar el Seguro Social y el Medicare, ambas partes, y con ellos el pago neto: los de cada pago por orden de fecha, con la base salarial que queda y los salarios anteriores, a las tasas de la configuración del empleado. La retención federal queda como se pagó.</translation>
    </message>
    <message>
        <source>A later payment of the same workweek is paid again for its hours: the hours paid before it in the week count first toward 40, so its overtime, its gross pay and every tax on it change. The others&apos; social security and Medicare are worked out again against the wage base left and the wages before each; their federal withholding stays as paid.</source>
        <translation>Un pago posterior de la misma semana laboral se paga de nuevo por sus horas: las horas pagadas antes en la semana cuentan primero para las 40, así que cambian sus horas extra, su salario bruto y todos sus impuestos. El Seguro Social y el Medicare de los demás se calculan de nuevo con la base salarial restante y los salarios anteriores a cada uno; su retención federal queda como se pagó.</translation>
    </message>
    <message>
        <source>Every payment&apos;s social security and Medicare are right for the employee setup&apos;s rates and wage base, and the overtime of each payment of one workweek&apos;s hours is right for the hours paid before it in the week.</source>
        <translation>El Seguro Social y el Medicare de cada pago son correctos para las tasas y la base salarial de la configuración del empleado, y las horas extra de cada pago de las horas de una semana laboral son correctas para las horas pagadas antes en la semana.</translation>
    </message>
    <message>
        <source>A payment whose overtime changes is paid again for its hours: in date order, the hours that the payments before it paid in the same workweek count first toward 40, so its overtime, its gross pay and every tax on it change, its federal withholding by the employee setup&apos;s method. Then every payment&apos;s social security and Medicare, both shares, and with them the net pay, are worked out again against the wage base left and the wages before it, at the rates of the employee setup. The other payments&apos; federal withholding stays as paid.</source>
        <translation>Un pago cuyas horas extra cambian se paga de nuevo por sus horas: por orden de fecha, las horas que pagaron los pagos anteriores en la misma semana laboral cuentan primero para las 40, así que cambian sus horas extra, su salario bruto y todos sus impuestos, su retención federal según el método de la configuración del empleado. Después se calculan de nuevo el Seguro Social y el Medicare de cada pago, ambas partes, y con ellos el pago neto, con la base salarial restante y los salarios anteriores a cada uno, a las tasas de la configuración del empleado. La retención federal de los demás pagos queda como se pagó.</translation>
    </message>
</context>
<context>
    <name>Recalculation</name>
    <message>
        <source>social security</source>
        <translation>Seguro Social</translation>
    </message>
    <message>
        <source>Medicare</source>
        <translation>Medicare</translation>
    </message>
    <message>
        <source>employer&apos;s social security</source>
        <translation>Seguro Social del empleador</translation>
    </message>
    <message>
        <source>employer&apos;s Medicare</source>
        <translation>Medicare del empleador</translation>
    </message>
    <message>
        <source>net pay</source>
        <translation>pago neto</translation>
    </message>
    <message>
        <source>overtime hours</source>
        <translation>horas extra</translation>
    </message>
    <message>
        <source>gross pay</source>
        <translation>salario bruto</translation>
    </message>
    <message>
        <source>federal withholding</source>
        <translation>retención federal</translation>
    </message>
</context>
<context>
    <name>RecoverAsNewFile</name>
    <message>
        <source>Recover Changes</source>
        <translation>Recuperar cambios</translation>
    </message>
    <message>
        <source>Later keeps the changes for the next start; Discard throws them away. The saved file is not changed either way.</source>
        <translation>Más tarde guarda los cambios para el próximo inicio; Descartar los elimina. El archivo guardado no cambia en ningún caso.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Más tarde</translation>
    </message>
    <message>
        <source>&amp;Recover as a New File...</source>
        <translation>&amp;Recuperar como archivo nuevo...</translation>
    </message>
</context>
<context>
    <name>RecoverChanges</name>
    <message>
        <source>Recover Changes</source>
        <translation>Recuperar cambios</translation>
    </message>
    <message>
        <source>Later keeps the changes for the next start; Discard throws them away.</source>
        <translation>Más tarde guarda los cambios para el próximo inicio; Descartar los elimina.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Más tarde</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>%1 payment</source>
        <translation>%1 pago</translation>
    </message>
    <message>
        <source>%1 payments</source>
        <translation>%1 pagos</translation>
    </message>
    <message>
        <source>Employee: %1, </source>
        <translation>Empleado: %1, </translation>
    </message>
    <message>
        <source>year %1, </source>
        <translation>año %1, </translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Kestova Payroll did not close normally. Recover the changes made to %1 since it was last saved?</source>
        <translation>Kestova Payroll no se cerró normalmente. ¿Recuperar los cambios hechos en %1 desde la última vez que se guardó?</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>Last changed on %1.</source>
        <translation>Último cambio el %1.</translation>
    </message>
    <message>
        <source>Kestova Payroll did not close normally. %1 was saved on %2, after these changes to it were made. Recover them as a new file?</source>
        <translation>Kestova Payroll no se cerró normalmente. %1 se guardó el %2, después de hacerse estos cambios. ¿Recuperarlos como un archivo nuevo?</translation>
    </message>
</context>
<context>
    <name>SamePayDate</name>
    <message>
        <source>Same Pay Date</source>
        <translation>Misma fecha de pago</translation>
    </message>
    <message>
        <source>Store this payment on the same day as well?</source>
        <translation>¿Guardar también este pago en el mismo día?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Store Both</source>
        <translation>&amp;Guardar ambos</translation>
    </message>
    <message>
        <source>Another payment is dated %1.</source>
        <translation>Ya hay otro pago con fecha del %1.</translation>
    </message>
</context>
<context>
    <name>TextLimit</name>
    <message>
        <source>the employer&apos;s name</source>
        <translation>el nombre del empleador</translation>
    </message>
    <message>
        <source>an address line</source>
        <translation>una línea de la dirección</translation>
    </message>
    <message>
        <source>the phone number</source>
        <translation>el teléfono</translation>
    </message>
    <message>
        <source>the employee&apos;s name</source>
        <translation>el nombre del empleado</translation>
    </message>
    <message>
        <source>the note</source>
        <translation>la nota</translation>
    </message>
    <message>
        <source>The pasted text is too long for %1, so it was not put in.</source>
        <translation>El texto pegado es demasiado largo para %1, así que no se ha puesto.</translation>
    </message>
    <message>
        <source>It holds at most %1 characters.</source>
        <translation>Admite como mucho %1 caracteres.</translation>
    </message>
    <message>
        <source>It holds at most %1 bytes of text: %1 letters, fewer with accents or in other scripts.</source>
        <translation>Admite como mucho %1 bytes de texto: %1 letras, menos con acentos o en otras escrituras.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>New Payment of %1</source>
        <translation>nuevo pago del %1</translation>
    </message>
    <message>
        <source>Change Payment of %1</source>
        <translation>cambio del pago del %1</translation>
    </message>
    <message>
        <source>Delete Payment of %1</source>
        <translation>eliminación del pago del %1</translation>
    </message>
    <message>
        <source>Edit Employee</source>
        <translation>edición del empleado</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>recuperación</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Recalculate Payments</source>
        <translation>Recalcular pagos</translation>
    </message>
</context>
<context>
    <name>VerifySave</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>This employee has changes that have not been saved.
Do you want to save them first?</source>
        <translation>Este empleado tiene cambios que no se han guardado.
¿Desea guardarlos primero?</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>This employee has changes recovered after Kestova Payroll did not close normally, and they have not been saved.
Do you want to save them first?</source>
        <translation>Este empleado tiene cambios recuperados después de que Kestova Payroll no se cerrara normalmente, y no se han guardado.
¿Desea guardarlos primero?</translation>
    </message>
    <message>
        <source>&amp;Discard Recovered Changes</source>
        <translation>&amp;Descartar los cambios recuperados</translation>
    </message>
</context>
<context>
    <name>Withholding</name>
    <message>
        <source>single</source>
        <translation>soltero o casado que presenta la declaración por separado</translation>
    </message>
    <message>
        <source>married filing jointly</source>
        <translation>casado que presenta una declaración conjunta</translation>
    </message>
    <message>
        <source>head of household</source>
        <translation>cabeza de familia</translation>
    </message>
    <message>
        <source>married</source>
        <translation>casado</translation>
    </message>
    <message>
        <source>married, withheld at the single rate</source>
        <translation>casado, con retención a la tasa de soltero</translation>
    </message>
    <message>
        <source>Federal withholding: %1</source>
        <translation>Retención federal: %1</translation>
    </message>
    <message>
        <source>a flat rate of %1</source>
        <translation>una tasa fija de %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Form W-4, %1, Step 2 checked</source>
        <translation>Form W-4, %1, Paso 2 marcado</translation>
    </message>
    <message>
        <source>Form W-4, %1, Step 2 not checked</source>
        <translation>Form W-4, %1, Paso 2 sin marcar</translation>
    </message>
    <message>
        <source>, credits %1 a year</source>
        <translation>, créditos de %1 al año</translation>
    </message>
    <message>
        <source>, other income %1 a year</source>
        <translation>, otros ingresos de %1 al año</translation>
    </message>
    <message>
        <source>, deductions %1 a year</source>
        <translation>, deducciones de %1 al año</translation>
    </message>
    <message>
        <source>, extra %1 a pay period</source>
        <translation>, retención adicional de %1 por período de pago</translation>
    </message>
    <message>
        <source>Form W-4 of 2019 or earlier, %1, %2 allowance</source>
        <translation>Form W-4 de 2019 o anterior, %1, %2 descuento</translation>
    </message>
    <message>
        <source>Form W-4 of 2019 or earlier, %1, %2 allowances</source>
        <translation>Form W-4 de 2019 o anterior, %1, %2 descuentos</translation>
    </message>
    <message>
        <source>The payroll year is not a four-digit year, so the withholding tables cannot be chosen</source>
        <translation>El año de la nómina no es un año de cuatro dígitos, así que no se pueden elegir las tablas de retención</translation>
    </message>
    <message>
        <source>The %1 withholding tables are not known to this version</source>
        <translation>Esta versión no conoce las tablas de retención de %1</translation>
    </message>
</context>
<context>
    <name>YearEnd</name>
    <message>
        <source>Year-End Summary</source>
        <translation>Resumen de fin de año</translation>
    </message>
    <message>
        <source>Year-end figures</source>
        <translation>Cifras de fin de año</translation>
    </message>
    <message>
        <source>The warnings, the quarterly totals, Form W-2 and Schedule H; arrows scroll</source>
        <translation>Los avisos, los totales trimestrales, Form W-2 y Schedule H; las flechas desplazan</translation>
    </message>
    <message>
        <source>Quarterly totals</source>
        <translation>Totales trimestrales</translation>
    </message>
    <message>
        <source>Form W-2 figures</source>
        <translation>Cifras del Form W-2</translation>
    </message>
    <message>
        <source>Schedule H figures</source>
        <translation>Cifras del Schedule H</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exportar P&amp;DF…</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Exportar &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Q1 (January to March)</source>
        <translation>T1 (enero a marzo)</translation>
    </message>
    <message>
        <source>Q2 (April to June)</source>
        <translation>T2 (abril a junio)</translation>
    </message>
    <message>
        <source>Q3 (July to September)</source>
        <translation>T3 (julio a septiembre)</translation>
    </message>
    <message>
        <source>Q4 (October to December)</source>
        <translation>T4 (octubre a diciembre)</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Gross pay</source>
        <translation>Salario bruto</translation>
    </message>
    <message>
        <source>Federal income tax</source>
        <translation>Impuesto federal sobre los ingresos</translation>
    </message>
    <message>
        <source>Social security withheld</source>
        <translation>Seguro Social retenido</translation>
    </message>
    <message>
        <source>Medicare withheld</source>
        <translation>Medicare retenido</translation>
    </message>
    <message>
        <source>Social security (employer)</source>
        <translation>Seguro Social (empleador)</translation>
    </message>
    <message>
        <source>Medicare (employer)</source>
        <translation>Medicare (empleador)</translation>
    </message>
    <message>
        <source>Net pay</source>
        <translation>Pago neto</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>No valid month</source>
        <translation>Sin mes válido</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>No se sabe</translation>
    </message>
    <message>
        <source>Form W-2 (the employee&apos;s wage statement)</source>
        <translation>Form W-2 (el comprobante de salarios del empleado)</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes (%1)</source>
        <translation>Sí (%1)</translation>
    </message>
    <message>
        <source>Schedule H (the household employer&apos;s taxes)</source>
        <translation>Schedule H (los impuestos del empleador de empleados domésticos)</translation>
    </message>
    <message>
        <source>Left out: the official figures of this payroll year are not known to this version of Kestova Payroll.</source>
        <translation>Se omite: esta versión de Kestova Payroll no conoce las cifras oficiales de este año de nómina.</translation>
    </message>
    <message>
        <source>Owed only if a quarter of %1 had %2: %3</source>
        <translation>Se adeuda solo si un trimestre de %1 tuvo %2: %3</translation>
    </message>
    <message>
        <source>Not known: no quarter of %1; %2 not known (File &gt; Employer Details)</source>
        <translation>No se sabe: ningún trimestre de %1; %2 no se sabe (Archivo &gt; Datos del empleador)</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Employer</source>
        <translation>Empleador</translation>
    </message>
    <message>
        <source>not given (File › Employer Details)</source>
        <translation>no indicado (Archivo › Datos del empleador)</translation>
    </message>
    <message>
        <source>Employer&apos;s address</source>
        <translation>Dirección del empleador</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Payroll year</source>
        <translation>Año de la nómina</translation>
    </message>
    <message>
        <source>Made on</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>None: the year&apos;s payments and the forms agree.</source>
        <translation>Ninguno: los pagos del año y los formularios concuerdan.</translation>
    </message>
    <message>
        <source>Employee&apos;s address</source>
        <translation>Dirección del empleado</translation>
    </message>
    <message>
        <source>Q1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>Q2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>Q3</source>
        <translation>T3</translation>
    </message>
    <message>
        <source>Q4</source>
        <translation>T4</translation>
    </message>
</context>
<context>
    <name>YearEndWarnings</name>
    <message>
        <source>The payroll year &quot;%1&quot; is not a four-digit year, so the official figures are not known and the form figures that depend on them are left out.</source>
        <translation>El año de la nómina «%1» no es un año de cuatro cifras, así que no se conocen las cifras oficiales y se omiten las cifras de los formularios que dependen de ellas.</translation>
    </message>
    <message>
        <source>The official figures of %1 are not known to this version of Kestova Payroll, so the form figures that depend on them are left out.</source>
        <translation>Esta versión de Kestova Payroll no conoce las cifras oficiales de %1, así que se omiten las cifras de los formularios que dependen de ellas.</translation>
    </message>
    <message>
        <source>%1 payment (%2 of gross pay) has no valid month: counted in the year&apos;s totals and the forms, but in no quarter.</source>
        <translation>%1 pago (%2 de salario bruto) no tiene un mes válido: se cuenta en los totales del año y en los formularios, pero en ningún trimestre.</translation>
    </message>
    <message>
        <source>%1 payments (%2 of gross pay) have no valid month: counted in the year&apos;s totals and the forms, but in no quarter.</source>
        <translation>%1 pagos (%2 de salario bruto) no tienen un mes válido: se cuentan en los totales del año y en los formularios, pero en ningún trimestre.</translation>
    </message>
    <message>
        <source>The cash wages of %1, %2, stay under the %3 from which a household employee&apos;s social security and Medicare are owed, so none is owed: the employer&apos;s shares (%4) are not owed either. Boxes 3 to 6 of Form W-2 are left blank.</source>
        <translation>Los salarios en efectivo de %1, %2, no llegan a los %3 a partir de los cuales se adeudan el Seguro Social y el Medicare de un empleado doméstico, así que no se adeuda nada: tampoco se adeudan las partes del empleador (%4). Las casillas 3 a 6 del Form W-2 se dejan en blanco.</translation>
    </message>
    <message>
        <source>The cash wages of %1, %2, stay under the %3 from which a household employee&apos;s social security and Medicare are owed, so none is owed: give back the %4 of social security and %5 of Medicare withheld (%6 in all). Boxes 3 to 6 of Form W-2 are left blank.</source>
        <translation>Los salarios en efectivo de %1, %2, no llegan a los %3 a partir de los cuales se adeudan el Seguro Social y el Medicare de un empleado doméstico, así que no se adeuda nada: devuelva al empleado los %4 de Seguro Social y los %5 de Medicare retenidos (%6 en total). Las casillas 3 a 6 del Form W-2 se dejan en blanco.</translation>
    </message>
    <message>
        <source>The cash wages of %1, %2, stay under the %3 from which a household employee&apos;s social security and Medicare are owed, so none is owed: give back the %4 of social security and %5 of Medicare withheld (%6 in all); the employer&apos;s shares (%7) are not owed either. Boxes 3 to 6 of Form W-2 are left blank.</source>
        <translation>Los salarios en efectivo de %1, %2, no llegan a los %3 a partir de los cuales se adeudan el Seguro Social y el Medicare de un empleado doméstico, así que no se adeuda nada: devuelva al empleado los %4 de Seguro Social y los %5 de Medicare retenidos (%6 en total); tampoco se adeudan las partes del empleador (%7). Las casillas 3 a 6 del Form W-2 se dejan en blanco.</translation>
    </message>
    <message>
        <source>Social security withheld (box 4, %1) is %2 less than %3 of the social security wages (box 3, %4), which is %5.</source>
        <translation>El Seguro Social retenido (casilla 4, %1) es %2 menos que el %3 de los salarios del Seguro Social (casilla 3, %4), que es %5.</translation>
    </message>
    <message>
        <source>Social security withheld (box 4, %1) is %2 more than %3 of the social security wages (box 3, %4), which is %5.</source>
        <translation>El Seguro Social retenido (casilla 4, %1) es %2 más que el %3 de los salarios del Seguro Social (casilla 3, %4), que es %5.</translation>
    </message>
    <message>
        <source>Medicare withheld (box 6, %1) is %2 less than %3 of the Medicare wages (box 5, %4), which is %5.</source>
        <translation>El Medicare retenido (casilla 6, %1) es %2 menos que el %3 de los salarios del Medicare (casilla 5, %4), que es %5.</translation>
    </message>
    <message>
        <source>Medicare withheld (box 6, %1) is %2 more than %3 of the Medicare wages (box 5, %4), which is %5.</source>
        <translation>El Medicare retenido (casilla 6, %1) es %2 más que el %3 de los salarios del Medicare (casilla 5, %4), que es %5.</translation>
    </message>
    <message>
        <source>Medicare withheld (box 6, %1) is %2 more than %3 of the Medicare wages and %4 of those above %5, which is %6.</source>
        <translation>El Medicare retenido (casilla 6, %1) es %2 más que el %3 de los salarios del Medicare y el %4 de lo que pasa de %5, que es %6.</translation>
    </message>
    <message>
        <source>Wages of %1 are %2 above %3, but no Additional Medicare Tax was withheld: %4 of that, %5, is Additional Medicare Tax to withhold.</source>
        <translation>Los salarios de %1 pasan en %2 de %3, pero no se retuvo Impuesto Adicional del Medicare: el %4 de esa cantidad, %5, es Impuesto Adicional del Medicare que hay que retener.</translation>
    </message>
    <message>
        <source>Wages of %1 are %2 above %3, but only %4 of Additional Medicare Tax was withheld: %5 of that, %6, is Additional Medicare Tax to withhold.</source>
        <translation>Los salarios de %1 pasan en %2 de %3, pero solo se retuvieron %4 de Impuesto Adicional del Medicare: el %5 de esa cantidad, %6, es Impuesto Adicional del Medicare que hay que retener.</translation>
    </message>
    <message>
        <source>The employee&apos;s social security rate (employee&apos;s share) is %1; the official rate of %2 is %3.</source>
        <translation>La tasa del Seguro Social en los datos del empleado (parte del empleado) es %1; la tasa oficial de %2 es %3.</translation>
    </message>
    <message>
        <source>The employee&apos;s social security rate (employer&apos;s share) is %1; the official rate of %2 is %3.</source>
        <translation>La tasa del Seguro Social en los datos del empleado (parte del empleador) es %1; la tasa oficial de %2 es %3.</translation>
    </message>
    <message>
        <source>The employee&apos;s Medicare rate (employee&apos;s share) is %1; the official rate of %2 is %3.</source>
        <translation>La tasa del Medicare en los datos del empleado (parte del empleado) es %1; la tasa oficial de %2 es %3.</translation>
    </message>
    <message>
        <source>The employee&apos;s Medicare rate (employer&apos;s share) is %1; the official rate of %2 is %3.</source>
        <translation>La tasa del Medicare en los datos del empleado (parte del empleador) es %1; la tasa oficial de %2 es %3.</translation>
    </message>
    <message>
        <source>The employee&apos;s social security wage base is %1; the official one of %2 is %3.</source>
        <translation>La base salarial del Seguro Social en los datos del empleado es %1; la oficial de %2 es %3.</translation>
    </message>
    <message>
        <source>The employee&apos;s social security wage base is %1; the official one of %2 is %3. Social security of %4 was withheld against the employee&apos;s base, on %5 of wages; box 3 reports the %6 of the official base, so %7 of the employee&apos;s share was not withheld and %7 of the employer&apos;s share not paid: the employer owes %8 more.</source>
        <translation>La base salarial del Seguro Social en los datos del empleado es %1; la oficial de %2 es %3. Se retuvieron %4 de Seguro Social según la base del empleado, sobre %5 de salarios; la casilla 3 declara los %6 de la base oficial, así que no se retuvieron %7 de la parte del empleado ni se pagaron %7 de la parte del empleador: el empleador adeuda %8 más.</translation>
    </message>
    <message>
        <source>The employee&apos;s social security wage base is %1; the official one of %2 is %3. Social security of %4 was withheld against the employee&apos;s base, on %5 of wages; box 3 reports the %6 of the official base, so %7 of the employee&apos;s share was withheld and %7 of the employer&apos;s share paid beyond what is owed (%8 in all): give the employee&apos;s back.</source>
        <translation>La base salarial del Seguro Social en los datos del empleado es %1; la oficial de %2 es %3. Se retuvieron %4 de Seguro Social según la base del empleado, sobre %5 de salarios; la casilla 3 declara los %6 de la base oficial, así que se retuvieron %7 de la parte del empleado y se pagaron %7 de la parte del empleador por encima de lo que se adeuda (%8 en total): devuelva al empleado su parte.</translation>
    </message>
    <message>
        <source>gross pay</source>
        <translation>salario bruto</translation>
    </message>
    <message>
        <source>federal tax</source>
        <translation>impuesto federal</translation>
    </message>
    <message>
        <source>social security withheld</source>
        <translation>Seguro Social retenido</translation>
    </message>
    <message>
        <source>Medicare withheld</source>
        <translation>Medicare retenido</translation>
    </message>
    <message>
        <source>net pay</source>
        <translation>pago neto</translation>
    </message>
    <message>
        <source>the employer&apos;s social security</source>
        <translation>Seguro Social del empleador</translation>
    </message>
    <message>
        <source>the employer&apos;s Medicare</source>
        <translation>Medicare del empleador</translation>
    </message>
    <message>
        <source>Payment %1 (%2) stores %3 that is not a number; it is counted as %4 everywhere. Check that payment.</source>
        <translation>El pago %1 (%2) guarda un valor de %3 que no es un número; se cuenta como %4 en todas partes. Revise ese pago.</translation>
    </message>
    <message>
        <source>Payment %1 (%2) stores %3 of infinity; it is counted as %4 everywhere. Check that payment.</source>
        <translation>El pago %1 (%2) guarda un valor infinito de %3; se cuenta como %4 en todas partes. Revise ese pago.</translation>
    </message>
    <message>
        <source>Payment %1 (%2) stores %3 beyond what the program keeps; it is counted as %4 everywhere. Check that payment.</source>
        <translation>El pago %1 (%2) guarda un valor de %3 fuera de lo que el programa puede guardar; se cuenta como %4 en todas partes. Revise ese pago.</translation>
    </message>
    <message>
        <source>No calendar quarter of %1 had %2 of cash wages, and whether one of %3 did is not known: FUTA tax of %4 on %5 of wages is owed only if one did. Give the answer with File &gt; Employer Details.</source>
        <translation>Ningún trimestre natural de %1 tuvo %2 de salarios en efectivo, y no se sabe si alguno de %3 los tuvo: el impuesto FUTA de %4 sobre %5 de salarios se adeuda solo si alguno los tuvo. Indique la respuesta en Archivo &gt; Datos del empleador.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>no se sabe</translation>
    </message>
    <message>
        <source>Schedule H also asks whether %1 or more of cash wages were paid in any calendar quarter of last year: FUTA tax is owed if either year did. The answer for last year is the one given in File &gt; Employer Details: %2.</source>
        <translation>El Schedule H también pregunta si se pagaron %1 o más de salarios en efectivo en algún trimestre natural del año pasado: el impuesto FUTA se adeuda si alguno de los dos años los tuvo. La respuesta para el año pasado es la indicada en Archivo &gt; Datos del empleador: %2.</translation>
    </message>
    <message>
        <source>FUTA tax is worked as in Section A of Schedule H: unemployment contributions paid to one state only, all of them paid on time, and every wage taxable for FUTA also taxable for the state&apos;s unemployment tax. Otherwise, or in a credit reduction state, Section B applies.</source>
        <translation>El impuesto FUTA se calcula como en la Section A del Schedule H: contribuciones por desempleo pagadas a un solo estado, todas a tiempo, y todo salario sujeto al impuesto FUTA también sujeto al impuesto estatal por desempleo. Si no es así, o en un estado con reducción del crédito, se aplica la Section B.</translation>
    </message>
    <message>
        <source>Box 1 includes the employee&apos;s social security and Medicare that you paid yourself, %1: wages for income tax, but not social security or Medicare wages (Publication 926).</source>
        <translation>La casilla 1 incluye el Seguro Social y el Medicare del empleado que usted pagó por su cuenta, %1: son salarios para el impuesto sobre los ingresos, pero no salarios del Seguro Social ni del Medicare (Publicación 926(SP)).</translation>
    </message>
</context>
</TS>
